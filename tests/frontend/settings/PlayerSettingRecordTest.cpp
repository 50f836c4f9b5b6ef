// A character's record: its first-use values, its place in the settings file, the record of
// the local player's character and the reading and change of a setting by name.
#include <cstdio>

#include "PlayerSettingTestSupport.h"

using namespace settingstest;

namespace {

class PlayerSettingRecord : public PlayerSettingTest {};

// A file node as the text it stands for.
std::string AsText(const FileNode& node) {
    char text[32];
    switch (node.tag) {
    case 3: return node.text;
    case 4: return std::to_string(node.i32);
    case 6: return node.boolean ? "true" : "false";
    case 7: std::snprintf(text, sizeof text, "%.7G", node.f64); return text;
    default: return "tag " + std::to_string(node.tag);
    }
}

struct Member {
    std::string name;
    int tag;
    std::string text;
};

// The First use column, as the file holds it.
std::vector<Member> FirstUseInTheFile() {
    return {
        {"m_isFirstIn_save", 6, "false"},
        {"m_lastShopName_save", 3, ""},
        {"m_dontPromptInfo_save", 3, NewDontPromptText()},
        {"m_LimitAutoCombatDistance_save", 6, "true"},
        {"m_AutoCombatDistance_save", 4, "5"},
        {"m_NeedAutoTakeHpMedicine_save", 6, "true"},
        {"m_AutoTakeHpMedicine_save", 7, "0.5"},
        {"m_NeedAutoTakeMpMedicine_save", 6, "true"},
        {"m_AutoTakeMpMedicine_save", 7, "0.5"},
        {"m_AutoFix_save", 6, "true"},
        {"m_AutoPickup_save", 4, "65535"},
        {"m_autoSkillSetting_save", 3, "0,0,0,0,1,1,"},
        {"m_bAutoAcceptTeam_save", 6, "false"},
        {"m_bAutoFollowTeamLeader_save", 6, "true"},
        {"m_bHideTeamInvite_save", 6, "false"},
        {"m_bHideStrangerMsg_save", 6, "false"},
        {"m_bHideFriendApply_save", 6, "false"},
        {"m_hp_save", 4, "0"},
        {"m_mp_save", 4, "0"},
        {"m_lastEagleAction_save", 4, "1"},
        {"m_AutoUseMedicineInterval_save", 7, "0.5"},
        {"m_AttackAim_save", 4, "0"},
        {"m_bAutoUseGiftBag_save", 6, "false"},
    };
}

// The record's saved settings as texts, in table order.
std::vector<std::pair<std::string, std::string>> Texts(const PlayerSetting& record) {
    std::vector<std::pair<std::string, std::string>> texts;
    const SettingsNode object = record.ToJSONClass();
    for (const auto& [key, node] : object.Members()) texts.emplace_back(key, node.Value());
    return texts;
}

} // namespace

TEST_F(PlayerSettingRecord, NewCharacterGetsTheFirstUseValuesWrittenInTableOrder) {
    PlayerSetting& record = Record();
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::INIT_AUTO_FIX_EQUIP});
    EXPECT_TRUE(Settings().mDirty) << "a deferred save of the device settings";
    EXPECT_EQ(record.m_DontPromptDic.size(), 18u);
    EXPECT_EQ(record.m_autoSkillSetting.autoSkillList(), (std::array<int32_t, 4>{0, 0, 0, 0}));

    ASSERT_TRUE(Settings().SaveToFile());
    const FileNode list = ReadSettingsFile()["m_PlayerSettingList"];
    ASSERT_EQ(list.members.size(), 1u);
    EXPECT_EQ(list.members[0].first, std::to_string(kHero.value));
    const FileNode& object = list.members[0].second;
    const std::vector<Member> expected = FirstUseInTheFile();
    ASSERT_EQ(object.members.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(object.members[i].first, expected[i].name);
        EXPECT_EQ(object.members[i].second.tag, expected[i].tag) << expected[i].name;
        EXPECT_EQ(AsText(object.members[i].second), expected[i].text) << expected[i].name;
    }

    record.m_isFirstIn_save(true);
    record.m_AutoCombatDistance_save = 9;
    record.InitAllPlayerSettings();
    record.InitAllPlayerSettings();
    EXPECT_EQ(record.m_AutoCombatDistance_save, 5) << "runs again only while the record is not initialised";
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::INIT_AUTO_FIX_EQUIP});
}

TEST_F(PlayerSettingRecord, RecordsSurviveASaveAndAFreshLoadEachUnderItsOwnId) {
    PlayerSetting& mine = Record();
    mine.m_lastShopName_save = "Smith";
    ASSERT_TRUE(Settings().CheckNeedPrompt(3));
    Settings().AddDontPrompt(3);
    mine.m_LimitAutoCombatDistance_save = false;
    mine.m_AutoCombatDistance_save = 12.25f;
    mine.m_NeedAutoTakeHpMedicine_save = false;
    mine.m_AutoTakeHpMedicine_save = 0.35f;
    mine.m_NeedAutoTakeMpMedicine_save = false;
    mine.m_AutoTakeMpMedicine_save = 0.2f;
    mine.m_AutoFix_save = false;
    mine.m_AutoPickup_save = 21;
    const std::vector<int32_t> skills = {101, -2, 0, 104};
    mine.m_autoSkillSetting.SetSkillList(skills);
    mine.m_autoSkillSetting.m_autoTeamBuff = false;
    mine.m_bAutoAcceptTeam_save = true;
    mine.m_bAutoFollowTeamLeader_save = false;
    mine.m_bHideTeamInvite_save = true;
    mine.m_bHideStrangerMsg_save = true;
    mine.m_bHideFriendApply_save = true;
    mine.m_hp_save = 4000000000u;
    mine.m_mp_save = 20017;
    mine.m_lastEagleAction_save = 3;
    mine.m_AutoUseMedicineInterval_save = 1.5f;
    mine.m_AttackAim_save = static_cast<int32_t>(GameSetting::AttackAim::Any);
    mine.m_bAutoUseGiftBag_save = true;
    const auto myTexts = Texts(mine);

    UseHero(kOtherHero);
    Record().m_AutoCombatDistance_save = 3;
    const auto otherTexts = Texts(Record());
    ASSERT_TRUE(Settings().SaveToFile());
    TakeEvents();

    Reloaded();
    ASSERT_EQ(Settings().m_PlayerSettingList.size(), 2u);
    EXPECT_EQ(Texts(Record()), otherTexts);
    UseHero(kHero);
    EXPECT_EQ(Texts(Record()), myTexts) << "all 23 values come back";
    EXPECT_EQ(myTexts.size(), 23u);
    EXPECT_EQ(Record().m_hp_save, 4000000000u);
    EXPECT_FALSE(Record().m_DontPromptDic.at(3).m_bDontPrompt);
    EXPECT_EQ(Record().m_DontPromptDic.at(3).m_lastHintDay, 15) << "the day it was checked";
    EXPECT_TRUE(TakeEvents().empty()) << "a loaded record is not initialised again";
}

TEST_F(PlayerSettingRecord, FileOfTheDeviceSettingsBeforeRecordsLoadsItsValues) {
    // A character's object as the device settings kept it, written member by member; what it
    // lacks reads as "", 0 or false, members the record does not know are dropped.
    FileWriter file;
    file.Object(1).Key("m_PlayerSettingList").Object(1).Key(std::to_string(kHero.value)).Object(7);
    file.Key("m_isFirstIn_save").Bool(false);
    file.Key("m_AutoCombatDistance_save").Float(7.5f);
    file.Key("m_AutoPickup_save").Int(65531);
    file.Key("m_hp_save").Int(-1);
    file.Key("m_dontPromptInfo_save").Text("5,0,2023,11,15;");
    file.Key("m_lastShopName_save").Int(12345);
    file.Key("m_volume_save").Float(0.75f);
    WriteSettingsFile(file.bytes);

    Reloaded();
    PlayerSetting& record = Record();
    EXPECT_TRUE(TakeEvents().empty()) << "loaded, not new";
    EXPECT_FALSE(record.m_isFirstIn_save());
    EXPECT_FLOAT_EQ(record.m_AutoCombatDistance_save, 7.5f);
    EXPECT_EQ(record.m_AutoPickup_save, 65531);
    EXPECT_EQ(record.m_hp_save, 0xFFFFFFFFu) << "the unsigned value keeps its 32 bits";
    EXPECT_EQ(record.m_lastShopName_save, "12345");
    EXPECT_FALSE(record.m_LimitAutoCombatDistance_save) << "a missing member reads false";
    EXPECT_EQ(record.m_autoSkillSetting_save(), "0,0,0,0,0,0,") << "a missing skill bar reads as zeros";
    EXPECT_EQ(record.m_DontPromptDic.size(), 18u);
    EXPECT_EQ(record.m_DontPromptDic.at(5).m_lastHintDay, 15);
    EXPECT_FALSE(Settings().CheckNeedPrompt(5)) << "declined on the current server day";
}

TEST_F(PlayerSettingRecord, WithoutALocalPlayerThereIsNoRecordAndASaveMakesTheCurrentOne) {
    UseHero(ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(Settings().m_PlayerSetting(), nullptr);
    EXPECT_EQ(PlayerSetting::mInstance(), nullptr);
    ASSERT_TRUE(Settings().SaveToFile());
    EXPECT_TRUE(Settings().m_PlayerSettingList.empty());

    UseHero(kHero);
    ASSERT_TRUE(Settings().SaveToFile());
    ASSERT_EQ(Settings().m_PlayerSettingList.size(), 1u);
    EXPECT_EQ(ReadSettingsFile()["m_PlayerSettingList"].members.size(), 1u) << "collecting the values made it";
}

TEST_F(PlayerSettingRecord, InstanceFollowsTheLocalPlayersId) {
    const std::shared_ptr<PlayerSetting> mine = PlayerSetting::mInstance();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(PlayerSetting::mInstance(), mine);
    EXPECT_EQ(Settings().m_PlayerSetting(), mine);
    UseHero(kOtherHero);
    const std::shared_ptr<PlayerSetting> other = PlayerSetting::mInstance();
    EXPECT_NE(other, mine);
    UseHero(ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(PlayerSetting::mInstance(), nullptr);
    UseHero(kHero);
    EXPECT_EQ(PlayerSetting::mInstance(), mine);
    EXPECT_EQ(Settings().m_PlayerSettingList.size(), 2u);
}

TEST_F(PlayerSettingRecord, ValuesByNameReadAndChangeOnlyMatchingTypes) {
    PlayerSetting& record = Record();
    float ratio = -1;
    record.GetValue("m_AutoTakeHpMedicine_save", ratio);
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    bool on = false;
    record.GetValue("m_NeedAutoTakeHpMedicine_save", on);
    EXPECT_TRUE(on);
    std::string text;
    record.GetValue("m_autoSkillSetting_save", text);
    EXPECT_EQ(text, "0,0,0,0,1,1,");
    int32_t wrongType = 7;
    record.GetValue("m_AutoTakeHpMedicine_save", wrongType);
    EXPECT_EQ(wrongType, 0) << "another type leaves the zero";
    int64_t notSavable = 7;
    record.GetValue("m_AttackAim_save", notSavable);
    EXPECT_EQ(notSavable, 0);
    ratio = -1;
    record.GetValue("m_nothing_save", ratio);
    EXPECT_EQ(ratio, 0.0f);

    EXPECT_TRUE(record.ChangeValue("m_AutoTakeMpMedicine_save", 0.3f));
    EXPECT_FALSE(record.ChangeValue("m_AutoTakeMpMedicine_save", 0.3f)) << "already that value";
    EXPECT_FALSE(record.ChangeValue("m_AutoTakeMpMedicine_save", 1)) << "not the property's type";
    EXPECT_FALSE(record.ChangeValue("m_nothing_save", 0.3f));
    EXPECT_TRUE(record.ChangeValue("m_autoSkillSetting_save", "7,8,9,10,0,1,"));
    EXPECT_EQ(record.m_autoSkillSetting.autoSkillList(), (std::array<int32_t, 4>{7, 8, 9, 10}));
    EXPECT_FALSE(record.m_autoSkillSetting.m_autoBuff);
    EXPECT_TRUE(record.ChangeValue("m_lastShopName_save", "Smith")) << "a first-use record has the text";
    EXPECT_EQ(record.m_lastShopName_save, "Smith");
    PlayerSetting constructed;
    EXPECT_FALSE(constructed.ChangeValue("m_lastShopName_save", "Smith")) << "no text yet";
}
