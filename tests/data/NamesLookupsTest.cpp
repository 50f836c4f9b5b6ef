// The name look-ups against a generated text table: typed texts, the formulas over base and
// client texts, the fixed choices and the composites that read the neighbours' ports.
#include <gtest/gtest.h>

#include "data/NamesFixture.h"
#include "data/TextKey.h"
#include "data/ports/GangPort.h"
#include "data/ports/SpellPort.h"
#include "data/ports/UnitNamePort.h"
#include "data/rows/CreatureRows.h"

using namespace lookupfixtures;
using nlohmann::json;

namespace {

// The mask test answers true for kNameIncludeMaster alone, and only while withMaster is set, so
// one object can show both the plain name and the name with its master. Tests edit proto in place
// to choose the name text.
struct FakeUnit : NameUnit {
    CharPrototype proto;
    bool withMaster = false;
    const CharPrototype* GetProto() const override { return &proto; }
    bool IsUINameMaskSet(uint32_t mask) const override { return withMaster && mask == kNameIncludeMaster; }
    std::string MasterName() const override { return "Kai"; }
};

struct NamesTest : ::testing::Test {
    LookupScope scope;
    // gtest builds a new fixture for each test, so the text table is generated and loaded again
    // every time. A new look-up case needs its text added here first.
    void SetUp() override {
        json texts = json::array();
        for (uint32_t id : {15003u, 1030400u, 3000205u, 10301u, 30000234u, 24068u, 24073u, 16015u, 112027u, 800004u})
            texts.push_back(BaseText(id));
        for (uint32_t id : {6035u, 2400u, 2402u, 2415u, 5994u, 6013u, 304u, 503u, 12909u}) texts.push_back(ClientText(id));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::QUESTION, 1794), "question 7.2"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::MAP_NAME, 7), "map 7"));
        // The extra 2^32 matches the upper half of the id 0x100000005 used by the button test. A
        // look-up that cut the id to its low 32 bits would miss this row.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE_QIR::ITEM_SPECIAL_USE_TIPS_BTN_NAME, 5) + (1ull << 32), "btn"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::REPUTATION_LV_NAME, 2), "honoured"));
        for (uint32_t lv : {101u, 102u, 103u})
            texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::SPELL_LEVEL_NAME, lv), "lv" + std::to_string(lv)));
        // One text holds two names split by a semicolon, and {0} marks the place of the master's
        // name. Row 41 has no semicolon, to cover a text with a single name.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, 40), "{0}'s guard;{0}'s pet"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, 41), "Lonely{0}"));
        LoadInto(scope.db, {{"string_text_list", texts}});
    }
};

} // namespace

// The letter and number in each result show which key was read: career 3 gives b15003, so the base
// key is 15000 + 3, and class 3 with subclass 4 gives b1030400. The table also covers the edges:
// quality 7 has a text while 8 gives an empty string, reputation level 9 has no text of its own
// and gives client text 304, and team target 3 gives the word None.
TEST_F(NamesTest, FormulasAndFixedChoicesReadTheirKeys) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {DataManager::GetPlayerCareerNameById(3), "b15003"},
        {DataManager::GetItemSubClass(3, 4), "b1030400"},
        {DataManager::GetCareerTypeName(2, 5), "b3000205"},
        {DataManager::GetItemClassStr(3, 0), "b10301"},
        {DataManager::GetEquipQualityStr(7), "c6035"},
        {DataManager::GetEquipQualityStr(8), ""},
        {DataManager::GetAuctionSubTypeStr(0, 9), "c2400"},
        {DataManager::GetAuctionSubTypeStr(1, 5), "c2415"},
        {DataManager::GetAuctionSubTypeStr(6, 0), ""},
        {DataManager::GetAuctionTypeStr(0), "c2400"},
        {DataManager::GetAuctionTypeStr(1), "c2402"},
        {DataManager::GetCommonName(52), ""},
        {DataManager::GetCommonName(53), "c5994"},
        {DataManager::GetCommonName(54), ""},
        {DataManager::GetCommomState(34), "b30000234"},
        {DataManager::GetCommomState(35), ""},
        {DataManager::GetGangPostName(TT_DEPARTMASTER), ""},
        {DataManager::GetGangPostName(TT_DEPARTMASTER | TT_DEP_TORTOISE), "c6013"},
        {DataManager::GetTeamTargetStringById(0), "b16015"},
        {DataManager::GetTeamTargetStringById(3), "None"},
        {DataManager::GetQuestTypeName(QuestClass::None), "None"},
        {DataManager::GetErtlType(5), "c12909"},
        {DataManager::GetTreasureHuntBaguaName(8), "dui"},
        {DataManager::GetQuestQuestionDesc(7, 2), "question 7.2"},
        {DataManager::GetMapName(7), "map 7"},
        {DataManager::GetItemSpecialUseBtnName(uint64_t{0x100000005}), "btn"},
        {DataManager::GetReputationLevelName(2), "honoured"},
        {DataManager::GetReputationLevelName(9), "c304"},
        {DataManager::GetItemPhaseString(4), "b112027"},
        {DataManager::GetPVPorPVE(3), ""},
        {DataManager::GetPVPorPVE(200), ""},
    };
    // All look-ups have already run when the table was built. The index, counted from 0, is
    // printed because the two strings alone would not tell which call failed.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // This look-up returns the text id itself, 16004 for attribute 4, so it needs no row in the
    // text table.
    EXPECT_EQ(DataManager::GetLocationStringIdWithPlayerAttr(4), 16004u);
}

TEST_F(NamesTest, GuildAuthorityListsTheRightsFromTheTopBitDown) {
    uint32_t asked = 0;
    GangPort::Get().GetAuthority = [&](uint32_t post) {
        asked = post;
        // 0x21 sets bits 5 and 0. Bit 5 is listed first as text 24068 and bit 0 last as 24073, so
        // the text id is 24073 minus the bit number. Each right ends with a newline, the last one
        // included.
        return 0x21u;
    };
    EXPECT_EQ(DataManager::GetGangAuthoDes(TT_DEPARTMASTER | TT_DEP_WHITETIGER), "b24068\nb24073\n");
    EXPECT_EQ(asked, static_cast<uint32_t>(TT_DEPARTMASTER));  // the department is cleared first
    // The handler refers to the local variable asked, so it must not be called after this test.
    // With no handler set, the list of rights is empty.
    GangPort::Get().GetAuthority = nullptr;
    EXPECT_EQ(DataManager::GetGangAuthoDes(TT_MASTER), "");
}

TEST_F(NamesTest, SpellLevelNameClampsToTheLevelList) {
    // Three kinds of answer are needed: a filled list for spell 1, an empty list for spell 2 and
    // no list at all for other spells. The last two must both end in an empty name.
    SpellPort::Get().GetSpellLevelIDs = [](uint32_t spell) -> std::optional<std::vector<uint32_t>> {
        if (spell == 1) return std::vector<uint32_t>{101, 102, 103};
        if (spell == 2) return std::vector<uint32_t>{};
        return std::nullopt;
    };
    EXPECT_EQ(DataManager::GetSpellLvName(1, 0), "lv101");
    // Levels count from 1, so level 2 reads the second entry, 102. Zero and negative levels fall
    // back to the first entry and level 9 to the last, so no level can index outside the list.
    EXPECT_EQ(DataManager::GetSpellLvName(1, -4), "lv101");
    EXPECT_EQ(DataManager::GetSpellLvName(1, 2), "lv102");
    EXPECT_EQ(DataManager::GetSpellLvName(1, 9), "lv103");
    EXPECT_EQ(DataManager::GetSpellLvName(2, 1), "");
    EXPECT_EQ(DataManager::GetSpellLvName(3, 1), "");
}

TEST_F(NamesTest, CreatureNameWithTheMasterFlagSplitsAndFillsTheMaster) {
    FakeUnit unit;
    unit.proto.charTypeId = 40;
    // Without the master flag the text comes back whole, with its semicolon and {0} untouched, and
    // the bool argument makes no difference to it here.
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, true), "{0}'s guard;{0}'s pet");
    unit.withMaster = true;
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, true), "Kai's guard");
    // With the flag set, true picks the part before the semicolon and false the part after it; {0}
    // is then replaced by Kai.
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, false), "Kai's pet");
    unit.proto.charTypeId = 41;
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, true), "LonelyKai");
    // A text without a semicolon counts as the first part only, so asking for the second gives an
    // empty string rather than repeating the first.
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(&unit, false), "");
    EXPECT_EQ(DataManager::GetCreatureNameByNameFlag(nullptr, true), "");
}
