// The movement messages and records: every one round-trips and refuses its truncations; the
// movement record's negative path count, its reset and validity; the hero's records from the
// movement component; and the once-per-frame move gate.
#include <gtest/gtest.h>

#include "control/MoveProver.h"
#include "control/MovementMessages.h"
#include "net/DeclaredMessageTest.h"
#include "net/MessageSamples.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/Transform.h"
#include "platform/Time.h"

namespace movementmessagestest {

// Checks movement messages on the wire and the state around them without a server. The macro
// supplies the shared tests for the declared message types, and the hand-written tests edit an
// encoded `NetworkTransform` byte by byte, reset a filled one, and ask the move gate twice per
// frame.
DECLARED_MESSAGE_TESTS(Movement, MovementMessageTypes)

TEST(NetworkTransform, ANegativePathCountReadsNoPointsAndAHugeOneRunsOutOfBytes) {
    NetworkTransform record;
    EXPECT_TRUE(record.enterState);
    EXPECT_FALSE(record.IsValid());
    std::vector<uint8_t> bytes = nettest::Encode(record);
    // An empty path encodes as a bare count in the last four bytes, so cutting four bytes off the
    // 58 removes exactly that count.
    ASSERT_EQ(bytes.size(), 58u);
    bytes.resize(bytes.size() - 4);
    for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF}) bytes.push_back(b);  // -1
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    NetworkTransform back;
    back.FromNetPacket(in);
    EXPECT_TRUE(back.path.empty());
    EXPECT_TRUE(in.IsReadableEmpty());

    // The bytes are little-endian: FF FF FF 7F reads as 2147483647. No point data follows, so
    // reading must stop with the exception.
    bytes.resize(bytes.size() - 4);
    for (uint8_t b : {0xFF, 0xFF, 0xFF, 0x7F}) bytes.push_back(b);  // 2^31 - 1 points announced
    NetBuffer huge(bytes, 0, static_cast<int>(bytes.size()));
    EXPECT_THROW(back.FromNetPacket(huge), NetBufferOutOfRange);
}

TEST(NetworkTransform, ResetKeepsTheShownPositionAndValidityNeedsASpeed) {
    NetworkTransform record = nettest::Sample<NetworkTransform>();
    const plaf::Vector3 shown = record.positionS;
    const bool swimming = record.isSwimming;
    record.Reset();
    NetworkTransform expected;
    expected.positionS = shown;
    expected.isSwimming = swimming;  // not part of the reset
    EXPECT_TRUE(record == expected);
    // The vertical speed alone makes the record valid: 0.0002 is enough, while 0.0001 with a
    // `Speed` of 0.00005 is not.
    record.SpeedY(0.0002f);
    EXPECT_TRUE(record.IsValid());
    record.SpeedY(0.0001f);
    record.Speed(0.00005f);
    EXPECT_FALSE(record.IsValid());
    record.AngleY(90);
    // A yaw of 90 degrees turns +Z onto +X.
    const plaf::Vector3 forward = plaf::Rotate(record.Rotation(), {0, 0, 1});
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
}

TEST(MoveProver, TheGateOpensOncePerFrame) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    driver.Step(0.05);
    MoveProver& prover = MoveProver::Instance();
    EXPECT_TRUE(prover.GrapMoveOwnership4Frame());
    EXPECT_FALSE(prover.GrapMoveOwnership4Frame());
    driver.Step(0.05);
    EXPECT_TRUE(prover.GrapMoveOwnership4Frame());
    EXPECT_FALSE(prover.GrapMoveOwnership4Frame());
}

} // namespace movementmessagestest
