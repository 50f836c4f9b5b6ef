/*
 * Loads a generated database of the system and text tables through DBMgr, and checks the row types
 * outside that load against generated records. The first test builds one generator command line,
 * lets CheckGeneratedLoad load the result, and then looks into the tables of the same DBMgr. The
 * others pin defaults, table names, keys and enumerator values without a database.
 */
#include <gtest/gtest.h>

#include "data/DBMgr.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/SystemFixtures.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/InterfaceRows.h"
#include "data/rows/RowDump.h"
#include "data/rows/ServerSystemRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/TextRows.h"

namespace systemrowstest {

namespace {

// These are row class names as the generator takes them; the table names expected after loading
// can differ, as functionlock becomes auto_functionlock.
const char* const kLoaded[] = {"functionlock", "randomname",     "uiitemtexturesetting", "Configure",
                               "GameTime",     "GlobalValue",    "string_text_list",     "tutorial_proto",
                               "tutorial_trigger", "TableFormConfig", "DevTeamIntroduce"};

const std::vector<std::string> kLayouts{"system_tables.layout"};

} // namespace

TEST(SystemRows, GeneratedDatabaseFillsTheElevenTablesInTheirOrder) {
    RegistryScope registry;
    DataManager data;
    std::string dir = fixtures::TempDir();
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    // Asks for three rows of each table, which the row count at the end of the test relies on.
    for (const char* cls : kLoaded) args += std::string(" --table ") + cls + ":3";
    // Text id 1 of types 0 and 1, and one id above 32 bits of type 3.
    args += " --keys string_text_list:1,4294967297,12884901895";
    systemfixtures::Generate(args);

    DBMgr db;
    std::vector<std::string> order = morerows::CheckGeneratedLoad(db, dir, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"auto_functionlock", "auto_randomname", "uiitemtexturesetting",
                                               "configure", "game_time", "global_value", "string_text_list",
                                               "auto_tutorial_proto", "auto_tutorial_trigger",
                                               "auto_tableformconfig", "auto_devteam_introduce"}));

    // A text key holds the type in its upper 32 bits and the id in the lower: 4294967297 is 1 *
    // 2^32 + 1, so type 1, id 1. Cut to 32 bits, both keys would be 1 and find the same entry.
    const string_text_list* base = db.tblStringTextList->GetEntry(1);
    const string_text_list* client = db.tblStringTextList->GetEntry(4294967297ull);
    ASSERT_TRUE(base && client);
    EXPECT_NE(base, client);
    EXPECT_EQ(base->stringID, 1u);
    EXPECT_EQ(client->stringID, 4294967297ull);
    // The rows of this table are counted through its plain list, not looked up by key.
    EXPECT_EQ(db.tblDevTeamIntroduce->GetPlainTable().size(), 3u);
}

TEST(SystemRows, ServerTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<actvt_string_text_list>(kLayouts, "actvt_string_text_list", 4);
    morerows::CheckRecordFile<keywordfilter>(kLayouts, "keywordfilter", 4);
    morerows::CheckRecordFile<EditorTreeView>(kLayouts, "EditorTreeView", 4);
    morerows::CheckRecordFile<inst_configure>(kLayouts, "inst_configure", 4);
    morerows::CheckRecordFile<inst_instruction>(kLayouts, "inst_instruction", 4);
    morerows::CheckRecordFile<harness_changel>(kLayouts, "harness_changel", 4);
}

TEST(SystemRows, TableOperationsAndDefaults) {
    RegistryScope registry;
    NetBuffer b;
    GlobalValue{}.SaveToBuffer(b);
    // That is 3 * 4 bytes plus one byte for each empty list, 14 in all.
    EXPECT_EQ(b.ReadableSize(), 14);  // three uint32, two zero counts
    EXPECT_STREQ(inst_instruction::GetTableName(), "inst_instructions");
    EXPECT_EQ(inst_instruction::GetTableDriverType(), TableDriverType::Plain);
    EXPECT_STREQ(functionlock::GetTableName(), "auto_functionlock");
    string_text_list text;
    // Bits are set in both halves, so a key narrowed to 32 bits would come back as 1.
    text.stringID = 0xFFFFFFFF00000001ull;
    EXPECT_EQ(text.GetTableKeyValue(), 0xFFFFFFFF00000001ull);
}

TEST(SystemRows, GlobalValueIdsRunInFourRanges) {
    struct Case { global_value_Id id; uint32_t value; };
    // An enumerator without a value of its own takes the previous one plus 1, so an insertion or
    // removal can shift those after it. These samples from the different ranges would show such a
    // shift.
    const Case cases[] = {
        {global_value_Id::SocialCounts, 1},          {global_value_Id::EquipSellPromptLevel, 319},
        {global_value_Id::Postage, 10000},           {global_value_Id::MoneyTreeSpells, 10020},
        {global_value_Id::HorseGet, 10022},          {global_value_Id::CreateGuildTeamNum, 10024},
        {global_value_Id::CreateGuildTeamlntimacyLvl, 10026}, {global_value_Id::PopReliveMapId, 10346},
        {global_value_Id::CanSwimMapID, 99},         {global_value_Id::MapTeleportFavoriteCount, 121},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(c.id), c.value);
}

} // namespace systemrowstest
