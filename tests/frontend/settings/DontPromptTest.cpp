// The don't-show-again marks of message boxes through GameSetting, on the stepped clock with
// the server at UTC+8, and the hand-over of the activity tips.
#include "PlayerSettingTestSupport.h"
#include "ui/MessageBox.h"
#include "ui/UiHooks.h"

namespace dontprompttest {

using namespace settingstest;

namespace {

using Type = MessageBox::DontPromptType;

class DontPrompt : public PlayerSettingTest {};

constexpr double kHour = 3600;

} // namespace

// The clock starts at 06:13 server time on 15 November, which is still the 14th in UTC. The
// expected dates therefore hold only if the day is taken from the server's time zone.
TEST_F(DontPrompt, DeclinedBoxStaysHiddenUntilTheServerDayChanges) {
    GameSetting& s = Settings();
    EXPECT_TRUE(s.CheckNeedPrompt(Type::DONT_ACTIVITY_PROMPT)) << "a new entry answers true";
    // Kept as a reference on purpose: the later checks through it show that the same entry is
    // renewed in place. Key 3 is the number of DONT_ACTIVITY_PROMPT.
    const DontPromptInfo& entry = Record().m_DontPromptDic.at(3);
    EXPECT_EQ(entry.PackInfoToString(), "1,2023,11,15") << "and its date is renewed";

    // Declines the box through the hook slot, and the next line asks by plain number, so both
    // forms must reach the same entry.
    RunHook(UiHooks::Get().AddDontPrompt, static_cast<int32_t>(Type::DONT_ACTIVITY_PROMPT));
    EXPECT_FALSE(s.CheckNeedPrompt(3u));
    plaf::Clock::Advance(17 * kHour);  // 2023-11-15 23:13 on the server
    EXPECT_FALSE(s.CheckNeedPrompt(Type::DONT_ACTIVITY_PROMPT)) << "the same server day";
    EXPECT_TRUE(s.CheckNeedPrompt(Type::DONT_HINT_FIX)) << "other boxes are apart";

    plaf::Clock::Advance(1 * kHour);  // 2023-11-16 00:13
    EXPECT_TRUE(s.CheckNeedPrompt(Type::DONT_ACTIVITY_PROMPT)) << "the next server day";
    EXPECT_EQ(entry.PackInfoToString(), "1,2023,11,16");
    // Asking does not use up the answer: only a decline hides the box for the day.
    EXPECT_TRUE(s.CheckNeedPrompt(Type::DONT_ACTIVITY_PROMPT));
}

// Valid types run from 0 to 17. The test covers numbers outside that range, a known type whose
// entry is missing, and calls made while no character is set.
TEST_F(DontPrompt, OnlyTheEighteenTypesAndOnlyWithALocalPlayer) {
    GameSetting& s = Settings();
    const std::string before = Record().m_dontPromptInfo_save();
    // 18 is the first number past the last type. The saved text is compared as a whole, so a
    // change to any entry would show.
    s.AddDontPrompt(18);
    RunHook(UiHooks::Get().AddDontPrompt, -1);
    EXPECT_EQ(Record().m_dontPromptInfo_save(), before) << "types above 17 change nothing";
    EXPECT_FALSE(s.CheckNeedPrompt(18u)) << "no entry for the type";

    Record().m_DontPromptDic.erase(17);
    // A missing entry answers false, so the box stays hidden rather than being shown by default.
    EXPECT_FALSE(s.CheckNeedPrompt(Type::DONT_PROMPT_BUY_FASHION));
    s.AddDontPrompt(17);
    ASSERT_EQ(Record().m_DontPromptDic.count(17), 1u) << "a missing entry of a known type is added";
    // Despite its name, the flag is false for a declined box and true while the box may still be
    // shown, which matches the leading 1 in the packed text above.
    EXPECT_FALSE(Record().m_DontPromptDic.at(17).m_bDontPrompt);

    UseHero(ObjGUID::ObjGUID_NULL);
    EXPECT_FALSE(s.CheckNeedPrompt(3u));
    EXPECT_FALSE(s.CheckNeedPrompt(Type::DONT_PROMPT_NONE));
    s.AddDontPrompt(3);
    UseHero(kHero);
    EXPECT_EQ(Record().m_DontPromptDic.at(3).PackInfoToString(), "0,0,0,0") << "nothing was done without a record";
    // Working without a character must not leave a second record behind under the null id.
    EXPECT_EQ(s.m_PlayerSettingList.size(), 1u);
}

// LoadPlayerSettingFinish is meant to be called repeatedly. m_openActivityTipsEvent makes the
// hand-over happen once, and it stays false as long as there is no record, so a later call can
// still do the work.
TEST_F(DontPrompt, LoadFinishHandsEveryTipOverOncePerMainWindow) {
    GameSettingHooks& hooks = GameSettingHooks::Get();
    hooks.ActivityTipsData = [] { return GameSettingHooks::ActivityTips{{4, 120}, {9, 0}, {200, 86400}}; };
    std::vector<std::pair<uint8_t, uint64_t>> handed;
    hooks.SetActivityTipsData = [&](uint8_t id, uint64_t countDown) { handed.emplace_back(id, countDown); };
    GameSetting& s = Settings();

    UseHero(ObjGUID::ObjGUID_NULL);
    s.LoadPlayerSettingFinish();
    EXPECT_TRUE(handed.empty()) << "waits for the character's record";
    EXPECT_FALSE(s.m_openActivityTipsEvent);

    UseHero(kHero);
    Record();
    // Empties the event list, so that only events raised by the calls below are compared.
    TakeEvents();
    for (int frame = 0; frame < 3; ++frame) s.LoadPlayerSettingFinish();
    EXPECT_EQ(handed, (std::vector<std::pair<uint8_t, uint64_t>>{{4, 120}, {9, 0}, {200, 86400}}));
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::OPEN_ACTIVITY_TIPS});

    s.m_openActivityTipsEvent = false;  // a new main window
    s.LoadPlayerSettingFinish();
    s.LoadPlayerSettingFinish();
    // Three tips from the first window and three from the second; the repeated call adds none.
    EXPECT_EQ(handed.size(), 6u);
    EXPECT_EQ(TakeEvents(), std::vector<MPETypes>{MPETypes::OPEN_ACTIVITY_TIPS});
}

// The event and the flag do not depend on there being tips, so listeners are told even when
// nothing was handed over.
TEST_F(DontPrompt, WithoutActivitiesThereAreNoTipsToHandOver) {
    Settings().LoadPlayerSettingFinish();
    EXPECT_TRUE(Settings().m_openActivityTipsEvent);
    const std::vector<MPETypes> events = TakeEvents();
    EXPECT_EQ(events.back(), MPETypes::OPEN_ACTIVITY_TIPS);
}

} // namespace dontprompttest
