// The packed texts of a record: the don't-prompt table, the skill bar and the tutorial
// triggers, read from texts written from their layouts.
#include "PlayerSettingTestSupport.h"
#include "data/TextUnpacker.h"

using namespace settingstest;

namespace {

class PlayerSettingPackedText : public PlayerSettingTest {};

struct Entry {
    bool flag;
    int32_t year, month, day;
};

Entry Of(const DontPromptInfo& info) {
    return {info.m_bDontPrompt, info.m_lastHintYear, info.m_lastHintMonth, info.m_lastHintDay};
}

bool operator==(const Entry& a, const Entry& b) {
    return a.flag == b.flag && a.year == b.year && a.month == b.month && a.day == b.day;
}

} // namespace

TEST_F(PlayerSettingPackedText, DontPromptTextResetsToTheNewTableThenTakesKnownTypes) {
    PlayerSetting record;
    EXPECT_EQ(record.m_dontPromptInfo_save(), "") << "a constructed record has no table";
    record.m_dontPromptInfo_save("");
    EXPECT_EQ(record.m_dontPromptInfo_save(), NewDontPromptText());

    record.m_DontPromptDic.at(1).m_bDontPrompt = true;
    // Out of order, one type the table lacks, and a year that is no number (it reads as 0
    // and its one character is skipped, so the entry's month and day follow).
    record.m_dontPromptInfo_save(PackDontPrompt({
        {"7", "1", "2023", "11", "14"},
        {"2", "0", "2023", "1", "31"},
        {"25", "1", "2024", "2", "2"},
        {"4", "1", "x", "5", "6"},
    }));
    ASSERT_EQ(record.m_DontPromptDic.size(), 18u);
    EXPECT_FALSE(record.m_DontPromptDic.count(25));
    EXPECT_TRUE(Of(record.m_DontPromptDic.at(7)) == (Entry{true, 2023, 11, 14}));
    EXPECT_TRUE(Of(record.m_DontPromptDic.at(2)) == (Entry{false, 2023, 1, 31}));
    EXPECT_TRUE(Of(record.m_DontPromptDic.at(4)) == (Entry{true, 0, 0, 5}));
    EXPECT_TRUE(Of(record.m_DontPromptDic.at(1)) == (Entry{false, 0, 0, 0})) << "reset before reading";
    const std::string head = "0,0,0,0,0;1,0,0,0,0;2,0,2023,1,31;3,0,0,0,0;4,1,0,0,5;5,0,0,0,0;";
    EXPECT_EQ(record.m_dontPromptInfo_save().substr(0, head.size()), head) << "written back in table order";

    EXPECT_TRUE(record.m_DontPromptDic.at(4).GetIsNeedShowHint()) << "an impossible date is renewed";
    EXPECT_TRUE(Of(record.m_DontPromptDic.at(4)) == (Entry{true, 2023, 11, 15}));
}

TEST_F(PlayerSettingPackedText, DontPromptEntryRenewsOnlyDatesBeforeTheServerDay) {
    // The server day is 2023-11-15 (UTC+8).
    struct Case {
        Entry stored;
        bool answer;
        Entry after;
    };
    const std::vector<Case> cases = {
        {{false, 0, 0, 0}, true, {true, 2023, 11, 15}},
        {{false, 2023, 0, 10}, true, {true, 2023, 11, 15}},
        {{false, 2023, 2, 29}, true, {true, 2023, 11, 15}},
        {{false, 2023, 11, 14}, true, {true, 2023, 11, 15}},
        {{false, 2023, 11, 15}, false, {false, 2023, 11, 15}},
        {{true, 2023, 11, 15}, true, {true, 2023, 11, 15}},
        {{false, 2024, 1, 1}, false, {false, 2024, 1, 1}},
    };
    for (const Case& c : cases) {
        DontPromptInfo info;
        info.UnpackFromString(std::string(c.stored.flag ? "1" : "0") + "," + std::to_string(c.stored.year) + "," +
                              std::to_string(c.stored.month) + "," + std::to_string(c.stored.day));
        EXPECT_TRUE(Of(info) == c.stored);
        EXPECT_EQ(info.GetIsNeedShowHint(), c.answer) << info.PackInfoToString();
        EXPECT_TRUE(Of(info) == c.after) << info.PackInfoToString();
    }
}

TEST_F(PlayerSettingPackedText, SkillBarReadsMissingValuesAsZero) {
    struct Case {
        std::string text;
        std::array<int32_t, 4> skills;
        bool buff, teamBuff;
    };
    const std::vector<Case> cases = {
        {"0,0,0,0,1,1,", {0, 0, 0, 0}, true, true},
        {"11,-12,13,14,0,1,", {11, -12, 13, 14}, false, true},
        {"5,6", {5, 6, 0, 0}, false, false},
        {"1,2,3,4,1", {1, 2, 3, 4}, true, false},
        {"9,,x,4,1,1,", {9, 0, 0, 0}, true, true},
        {"", {0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        AutoSkillSetting bar;
        bar.GetInfoFromString(c.text);
        EXPECT_EQ(bar.autoSkillList(), c.skills) << c.text;
        EXPECT_EQ(bar.m_autoBuff, c.buff) << c.text;
        EXPECT_EQ(bar.m_autoTeamBuff, c.teamBuff) << c.text;
    }
    AutoSkillSetting bar;
    EXPECT_EQ(bar.ToString(), "0,0,0,0,1,1,");
    bar.GetInfoFromString("11,-12,13,14,0,1,");
    EXPECT_EQ(bar.ToString(), "11,-12,13,14,0,1,");
}

TEST_F(PlayerSettingPackedText, SetSkillListFillsUpToFourSlots) {
    AutoSkillSetting bar;
    const std::vector<int32_t> six = {1, 2, 3, 4, 5, 6};
    bar.SetSkillList(six);
    EXPECT_EQ(bar.autoSkillList(), (std::array<int32_t, 4>{1, 2, 3, 4}));
    const std::vector<int32_t> two = {8, 9};
    bar.SetSkillList(two);
    EXPECT_EQ(bar.autoSkillList(), (std::array<int32_t, 4>{8, 9, 0, 0}));
    bar.SetSkillList({});
    EXPECT_EQ(bar.autoSkillList(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(PlayerSettingPackedText, TutorialTriggersRoundTripThroughTheirText) {
    PlayerSetting& record = Record();
    record.AddTutorialTrigger(30);
    record.AddTutorialTrigger(4);
    record.AddTutorialTrigger(1000);
    EXPECT_EQ(record.m_TutorialTriggerStr(), "4|30|1000|");

    record.m_TutorialTriggerStr("12|x|7||4294967296|-3|5");
    EXPECT_EQ(record.m_TutorialTriggerList, (std::set<uint32_t>{5, 7, 12})) << "only unsigned decimals of 32 bits";
    EXPECT_FALSE(record.HasTutorialTrigger(30)) << "assigning empties the set first";
    const std::string text = record.m_TutorialTriggerStr();
    record.m_TutorialTriggerStr(text);
    EXPECT_EQ(record.m_TutorialTriggerStr(), "5|7|12|");
    EXPECT_TRUE(record.HasTutorialTrigger(7));
}
