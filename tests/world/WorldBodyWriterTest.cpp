/*
 * Pins the exact bytes BodyWriter produces, compared as hex text, so a changed width, byte order
 * or field order fails here.
 */
#include <gtest/gtest.h>

#include "world/WorldBodyWriter.h"

using worldwire::BodyWriter;

// The mask for 34 fields takes five bytes: field 0 sets bit 0 of byte 0 (01), field 33 sets bit 1
// of byte 4 (02). The values follow in index order, although 33 is given first.
TEST(WorldBodyWriter, WritesTheLayoutsByteForByte) {
    BodyWriter update;
    update.Update32(34, {{33, 0x01020304}, {0, -1}});
    EXPECT_EQ(update.Hex(), "0100000002" "ffffffff" "04030201");

    worldwire::LocatableFields f;
    f.instance = 0x1122334455667788ull;
    f.position[0] = 1.0f;  // 0x3f800000
    f.direction[2] = -2.0f;  // 0xc0000000
    f.masterName = "ab";
    f.attach = 0;
    f.attachNode = "not written";
    f.lifeTimeMs = -1;
    f.ageMs = 256;
    BodyWriter part;
    part.LocatablePart(f);
    EXPECT_EQ(part.Hex(),
              "8877665544332211"                   // instance
              "0000803f" "00000000" "00000000"     // position
              "00000000" "00000000" "000000c0"     // direction
              "0000000000000000" "02006162"        // master, master name
              "0000000000000000"                   // attached to nothing: no node
              "ffffffff" "00010000");              // life time, age

    BodyWriter statue;
    statue.PropertyBody(25);
    EXPECT_EQ(statue.Size(), 0u);
}
