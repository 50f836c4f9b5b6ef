// "GameSetting.ini" through real writes and fresh loads, checked and made by the tests' own
// reader and writer.
#include "SettingsTestSupport.h"

#include <algorithm>
#include <functional>

using namespace settingstest;

namespace {

// Checks the settings file from both sides: what GameSetting writes is decoded by the tests' own
// reader, and what it loads is built by their own writer, so an error shared by the client's
// encoder and decoder cannot hide. Tests save or place a file, then use a fresh instance to see
// what a new start would hold. They cover the tag chosen for a value, the conversions on reading,
// damaged input and the list of characters. Damage to the file's structure leaves the held
// settings untouched, whereas a bad character key keeps what was read before it.
class SettingsFileTest : public SettingsTest {};

// One round trip: set changes a fresh instance, tag and stored describe the node expected in the
// file, and readBack checks the instance that loaded it.
struct TagCase {
    std::string what;
    std::string member;
    std::function<void(GameSetting&)> set;
    uint8_t tag;
    std::function<bool(const FileNode&)> stored;
    std::function<bool(const GameSetting&)> readBack;
};

} // namespace

// The tag follows the value and not the field's type. The float 15 is stored as an integer, the
// text "12345" as an integer and "true" as a boolean, while "007" stays a text because a number
// would lose its zeros.
TEST_F(SettingsFileTest, EachValueTakesItsTagAndReadsBackUnchanged) {
    // 200 bytes is more than one 7-bit length group can express, as that ends at 127. The lambdas
    // below capture this string by reference, so it has to outlive the table.
    const std::string longName(200, 'n');
    const std::vector<TagCase> cases = {
        {"integer-valued float", "m_displayplayercount_save", [](GameSetting& s) { s.m_displayplayercount_save = 15; },
         4, [](const FileNode& n) { return n.i32 == 15; },
         [](const GameSetting& s) { return s.m_displayplayercount_save == 15.0f; }},
        {"fractional float", "m_volumeMusic_save", [](GameSetting& s) { s.m_volumeMusic_save = 0.5f; }, 7,
         [](const FileNode& n) { return n.f64 == 0.5; },
         [](const GameSetting& s) { return s.m_volumeMusic_save == 0.5f; }},
        {"float of 20.7", "m_volumeSoundEffect_save", [](GameSetting& s) { s.m_volumeSoundEffect_save = 20.7f; }, 7,
         [](const FileNode& n) { return static_cast<float>(n.f64) == 20.7f; },
         [](const GameSetting& s) { return s.m_volumeSoundEffect_save == 20.7f; }},
        {"text with a leading zero", "m_userName_save", [](GameSetting& s) { s.m_userName_save = "007"; }, 3,
         [](const FileNode& n) { return n.text == "007"; },
         [](const GameSetting& s) { return s.m_userName_save == "007"; }},
        {"numeric text", "m_userName_save", [](GameSetting& s) { s.m_userName_save = "12345"; }, 4,
         [](const FileNode& n) { return n.i32 == 12345; },
         [](const GameSetting& s) { return s.m_userName_save == "12345"; }},
        {"\"true\" as a text", "m_userName_save", [](GameSetting& s) { s.m_userName_save = "true"; }, 6,
         [](const FileNode& n) { return n.boolean; },
         [](const GameSetting& s) { return s.m_userName_save == "true"; }},
        {"u32 above 2^31", "m_SelectChar_save", [](GameSetting& s) { s.m_SelectChar_save = 3000000000u; }, 4,
         [](const FileNode& n) { return n.i32 == static_cast<int32_t>(3000000000u); },
         [](const GameSetting& s) { return s.m_SelectChar_save == 3000000000u; }},
        {"negative i32", "m_lastLoginGsId_save", [](GameSetting& s) { s.m_lastLoginGsId_save = -7; }, 4,
         [](const FileNode& n) { return n.i32 == -7; },
         [](const GameSetting& s) { return s.m_lastLoginGsId_save == -7; }},
        {"boolean", "m_bIs3DCamera_save", [](GameSetting& s) { s.m_bIs3DCamera_save = true; }, 6,
         [](const FileNode& n) { return n.boolean; }, [](const GameSetting& s) { return s.m_bIs3DCamera_save; }},
        {"text longer than 127 bytes", "m_CurrentLanguage_save",
         [&](GameSetting& s) { s.m_CurrentLanguage_save = longName; }, 3,
         [&](const FileNode& n) { return n.text == longName; },
         [&](const GameSetting& s) { return s.m_CurrentLanguage_save == longName; }},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the values of the previous case, so that a row's result comes from its own setter.
        GameSetting::ResetInstance();
        c.set(Settings());
        ASSERT_TRUE(Settings().Save(true));
        // The file is read before Reloaded, so a wrong tag is reported apart from a wrong
        // conversion back.
        const FileNode root = ReadSettingsFile();
        EXPECT_EQ(root[c.member].tag, c.tag);
        EXPECT_TRUE(c.stored(root[c.member]));
        EXPECT_TRUE(c.readBack(Reloaded()));
    }
    // The last case's long text: its length takes two 7-bit groups, 200 = 0xC8 0x01.
    const std::vector<uint8_t> bytes = ReadBytes(SettingsFile());
    const std::vector<uint8_t> prefix = {3, 0xC8, 0x01, 'n'};
    // Searching the whole file keeps the check independent of where the member is written.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), prefix.begin(), prefix.end()), bytes.end());
}

TEST_F(SettingsFileTest, MissingMembersGiveEmptyValuesAndTrailingBytesAreIgnored) {
    // The root declares three members and holds exactly three. What follows must not be read: 9 is
    // no known tag and would otherwise stop the load.
    FileWriter file;
    file.Object(3).Key("m_userName_save").Text("ann").Key("m_volumeMusic_save").Float(0.25f);
    file.Key("m_pictureQuality_save").Text("not a number");
    file.Byte(0xEE).Byte(9).Byte(1);  // after the root
    WriteSettingsFile(file.bytes);

    const GameSetting& s = Reloaded();
    EXPECT_EQ(s.m_userName_save, "ann");
    EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.25f);
    EXPECT_EQ(s.m_pictureQuality_save, 0) << "unparsable text gives 0";
    // Not the construction values: true and none.
    EXPECT_FALSE(s.m_isFirstIn_save());
    // A member missing from the file overwrites the construction value with an empty one, and none
    // of this counts as an error.
    EXPECT_EQ(s.m_password_save, "");
    EXPECT_EQ(s.m_CurrentLanguage_save, "");
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

// Loading goes through text: "FALSE" in capitals is false, an empty text is false, "yes" is true,
// and the integer -1 wraps to 0xFFFFFFFF in an unsigned field.
TEST_F(SettingsFileTest, ReadingRulesConvertTheTextOfEachType) {
    FileWriter file;
    file.Object(6).Key("m_bIs3DCamera_save").Text("FALSE").Key("m_bReadProtocol_save").Text("yes");
    file.Key("m_DebugDownMode_save").Text("").Key("m_SelectChar_save").Int(-1);
    // The last member is a tag 5 double, written as two little-endian halves with the low one
    // first: 0x4024000000000000 is 10.0.
    file.Key("m_volumeMusic_save").Text("2.5e-1").Key("m_lastLoginGsId_save").Byte(5).I32(0).I32(0x40240000);
    WriteSettingsFile(file.bytes);

    const GameSetting& s = Reloaded();
    EXPECT_FALSE(s.m_bIs3DCamera_save);
    EXPECT_TRUE(s.m_bReadProtocol_save);
    EXPECT_FALSE(s.m_DebugDownMode_save);
    EXPECT_EQ(s.m_SelectChar_save, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.25f);
    EXPECT_EQ(s.m_lastLoginGsId_save, 10) << "a double of 10 reads as the text \"10\"";
}

// Most cases place a readable name ahead of the damage, and still "before" survives. The load
// therefore has to decode the whole file before it assigns any setting.
TEST_F(SettingsFileTest, DamagedFileStopsTheLoadWithOneLogLine) {
    // Wraps a broken node as the second of two declared members, so that the reader gets past a
    // good member first.
    auto withName = [](FileWriter file) {
        FileWriter root;
        root.Object(2).Key("m_userName_save").Text("ann").Key("m_volumeMusic_save");
        root.bytes.insert(root.bytes.end(), file.bytes.begin(), file.bytes.end());
        return root.bytes;
    };
    // A thousand arrays, each holding the next, with an integer innermost: well formed, and
    // refused for its depth alone.
    FileWriter nested;
    for (int i = 0; i < 1000; ++i) nested.Array(1);
    nested.Int(1);

    // The first element is both the trace name and the text expected in the log. In the fifth row
    // the length bytes 0xFF 0x7F mean 127 + 127 * 128 = 16383, with one byte left to read. Empty
    // bytes mark the folder case.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"unknown node tag 9", withName(FileWriter().Byte(9).I32(1))},
        {"the root node is not an object", FileWriter().Text("ann").bytes},
        {"a count of -1", withName(FileWriter().Array(-1))},
        {"that the bytes left cannot hold", withName(FileWriter().Array(1000000))},
        {"beyond the bytes left", withName(FileWriter().Byte(3).Byte(0xFF).Byte(0x7F).Byte('x'))},
        {"the file ends inside a node", withName(FileWriter().Byte(4).Byte(1))},
        {"nested deeper than", withName(nested)},
        {"it is a folder", {}},
    };
    for (const auto& [cause, bytes] : cases) {
        SCOPED_TRACE(cause);
        log.Clear();
        GameSetting::ResetInstance();
        Settings().m_userName_save = "before";
        if (bytes.empty()) {
            // The file of the previous case has to go first, as a folder cannot be created under a
            // name that a file holds.
            fs::remove(SettingsFile());
            fs::create_directories(SettingsFile());  // a folder where the file should be
        } else {
            fs::remove_all(SettingsFile());
            WriteSettingsFile(bytes);
        }
        Settings().Load();
        // The total count rules out follow-up messages; the next check ties the single line to its
        // cause.
        EXPECT_EQ(log.Count(), 1u);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, cause), 1u);
        EXPECT_EQ(Settings().m_userName_save, "before") << "what was held stays";
        EXPECT_TRUE(Settings().m_isFirstIn_save());
    }
}

// The keys are given out of order, and 18446744073709551615 is 2^64 - 1, the largest 64-bit value.
// The order written back is numeric: sorted as text, "18446744073709551615" would come before
// "900".
TEST_F(SettingsFileTest, CharacterListLoadsIntoRecordsWrittenBackInKeyOrder) {
    FileWriter file;
    file.Object(2).Key("m_userName_save").Text("ann").Key("m_PlayerSettingList").Object(3);
    file.Key("900").Object(1).Key("m_AttackAim_save").Int(2);
    file.Key("18446744073709551615").Object(0);
    file.Key("12").Object(2).Key("m_volume_save").Float(0.75f).Key("names").Array(2).Text("a").Text("007");
    WriteSettingsFile(file.bytes);

    GameSetting& s = Reloaded();
    ASSERT_EQ(s.m_PlayerSettingList.size(), 3u);
    EXPECT_EQ(s.m_PlayerSettingList.begin()->first, ObjGUID(12));
    // Saving without changing anything shows what loading alone has made of the records.
    ASSERT_TRUE(s.SaveToFile());

    const FileNode list = ReadSettingsFile()["m_PlayerSettingList"];
    ASSERT_EQ(list.members.size(), 3u);
    EXPECT_EQ(list.members[0].first, "12");
    EXPECT_EQ(list.members[1].first, "900");
    EXPECT_EQ(list.members[2].first, "18446744073709551615");
    EXPECT_EQ(list["900"]["m_AttackAim_save"].i32, 2);
    // Each character is a record now: its 23 saved settings, members it does not know dropped.
    EXPECT_EQ(list["12"].members.size(), 23u);
    // The reader's lookup throws for an absent member, which is how a dropped one is detected.
    EXPECT_THROW(list["12"]["m_volume_save"], std::out_of_range);
}

// Characters are taken in file order: 7 is kept, "x7" ends the load with one error, and 8 is not
// reached although its key is good.
TEST_F(SettingsFileTest, CharacterKeyThatIsNoNumberStopsAtThatMember) {
    FileWriter file;
    file.Object(2).Key("m_userName_save").Text("ann").Key("m_PlayerSettingList").Object(3);
    file.Key("7").Object(0).Key("x7").Object(0).Key("8").Object(0);
    WriteSettingsFile(file.bytes);

    const GameSetting& s = Reloaded();
    EXPECT_EQ(s.m_userName_save, "ann") << "the settings read before stay";
    ASSERT_EQ(s.m_PlayerSettingList.size(), 1u);
    EXPECT_EQ(s.m_PlayerSettingList.begin()->first, ObjGUID(7));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "\"x7\""), 1u);
    EXPECT_EQ(log.Count(), 1u);
}
