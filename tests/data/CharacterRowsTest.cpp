/*
 * Checks the character rows against generated records and against a preview record spelled out
 * byte by byte. The character list has no count, so its reader consumes records until the buffer
 * is empty, and the tests confirm that this yields one entry per record.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/CharacterRows.h"

namespace characterrowstest {

namespace {

const std::vector<std::string> kLayouts{"characters.layout"};

// The body of the character list reply: preview records back to back, no count.
std::vector<InstPlayerPreviewInfo> ReadCharacterList(const std::vector<uint8_t>& body) {
    NetBuffer in(body, 0, static_cast<int>(body.size()));
    std::vector<InstPlayerPreviewInfo> out;
    // Works only while each record consumes exactly its own bytes; a row that read too little
    // would turn its remainder into a further entry.
    while (!in.IsReadableEmpty()) {
        out.emplace_back();
        out.back().LoadFromBuffer(in);
    }
    return out;
}

} // namespace

TEST(CharacterRows, RecordsRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<InstPlayerPreviewInfo>(kLayouts, "InstPlayerPreviewInfo", 5);
    morerows::CheckRecordFile<inst_player_char>(kLayouts, "inst_player_char");
    morerows::CheckRecordFile<InstPlayerOutlineInfo>(kLayouts, "InstPlayerOutlineInfo");
}

TEST(CharacterRows, CharacterListReadsOneEntryPerRecordToTheEnd) {
    RegistryScope registry;
    auto file = morerows::GenerateRecords(kLayouts, "InstPlayerPreviewInfo", 2);
    auto list = ReadCharacterList(file.bytes);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(DumpRow(list[0], "[0].") + DumpRow(list[1], "[1]."), file.expected);
    // An empty body is a valid list with no characters.
    EXPECT_TRUE(ReadCharacterList({}).empty());
}

TEST(CharacterRows, PreviewAppearanceIsFourSingleBytesAfterTheCharacterType) {
    RegistryScope registry;
    InstPlayerPreviewInfo preview;
    preview.ipcInstID = 0x01020304;
    preview.ipcNickName = "Ab";
    preview.ipcAppearance.charTypeId = 0x0A0B0C0D;
    preview.ipcAppearance.hairType = 1;
    preview.ipcAppearance.hairColor = 2;
    preview.ipcAppearance.face = 3;
    preview.ipcAppearance.skin = 4;
    preview.ipcCareer = 5;
    preview.ipcGender = 6;
    preview.ipcLevel = 70;
    NetBuffer b;
    preview.SaveToBuffer(b);
    auto bytes = b.ReadableBytes();
    // Integers are little-endian, so 0x01020304 becomes 4, 3, 2, 1. The name is a length of 2 and
    // its letters, then come the 4-byte type, four appearance bytes, one byte each for career and
    // gender, and the level 70 in four bytes: 21 in all.
    const std::vector<uint8_t> head{4, 3, 2, 1, 2, 'A', 'b', 0x0D, 0x0C, 0x0B, 0x0A, 1, 2, 3, 4, 5, 6, 70, 0, 0, 0};
    // Guards the iterator range below, which would run past the end of a shorter record.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);
    // VIP level, rebirths and transfers (uint32 each), then an empty effect-item text.
    EXPECT_EQ(bytes.size(), head.size() + 12 + 1);
    auto back = ReadCharacterList(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0] == preview);
    EXPECT_TRUE(back[0].ipcEffectItems.empty());
}

} // namespace characterrowstest
