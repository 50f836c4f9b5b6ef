// The skip-for-today question of two-button boxes over the real settings file: a choice
// stored by the box's close survives a save and a fresh load of "GameSetting.ini", skips the
// question for the rest of the server day and lets it through on the next.
#include "PlayerSettingTestSupport.h"
#include "ui/MessageManager.h"
#include "ui/UiHooks.h"

namespace skiptodaytest {

using namespace settingstest;

namespace {

using Type = MessageBox::DontPromptType;

class SkipToday : public PlayerSettingTest {
protected:
    MessageBox* Ask() {
        return MessageManager::Instance().PopYurkMsgBox(
            "Spend 10 gold?", "Yes",
            [this](MessageBox* box) {
                ++confirmed;
                confirmedWithoutBox = box == nullptr;
            },
            "No", nullptr, nullptr, Type::DONT_PROMPT_COST_MONEY);
    }
    int confirmed = 0;
    bool confirmedWithoutBox = false;
};

TEST_F(SkipToday, AStoredChoiceSkipsTheQuestionAfterAReloadUntilTheNextDay) {
    ASSERT_TRUE(Settings().CheckNeedPrompt(Type::DONT_PROMPT_COST_MONEY));
    // The box closed with its toggle ticked.
    RunHook(UiHooks::Get().AddDontPrompt, static_cast<int32_t>(Type::DONT_PROMPT_COST_MONEY));
    ASSERT_TRUE(Settings().SaveToFile());
    Reloaded();

    EXPECT_EQ(Ask(), nullptr);
    EXPECT_EQ(confirmed, 1) << "the first listener runs at once";
    EXPECT_TRUE(confirmedWithoutBox);

    plaf::Clock::Advance(18 * 3600);  // the next day on the server
    confirmed = 0;
    Ask();  // no window stack here: nothing shows, but the question is asked again
    EXPECT_EQ(confirmed, 0);
}

TEST_F(SkipToday, OneButtonBoxesAndBoxesWithoutAKindNeverSkip) {
    Settings().AddDontPrompt(static_cast<uint32_t>(Type::DONT_PROMPT_COST_MONEY));
    int calls = 0;
    MessageManager::Instance().PopYurkMsgBox("Note", "OK", [&](MessageBox*) { ++calls; }, nullptr,
                                             Type::DONT_PROMPT_COST_MONEY);
    MessageManager::Instance().PopYurkMsgBox("Sure?", "Yes", [&](MessageBox*) { ++calls; }, "No", nullptr, nullptr,
                                             Type::DONT_PROMPT_NONE);
    EXPECT_EQ(calls, 0);
}

} // namespace

} // namespace skiptodaytest
