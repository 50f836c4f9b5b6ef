// The frame-rate monitor over one-second intervals of the fake clock: a slow stretch after a
// fast one offers the lower quality only past 10 net slow intervals, confirming applies Low,
// and at Low or under a don't-prompt mark no box shows.
#include "app/AppWorldHooks.h"
#include "frontend/settings/FrameRateMonitor.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/ui/UiInput.h"
#include "update/UpdateTestSupport.h"

namespace {

using Quality = GameSetting::PictureQuality;

class FrameRateMonitorTest : public updtest::UpdateTest {
protected:
    FrameRateMonitorTest() {
        GameSetting::ResetInstance();
        PlayerSetting::ResetInstanceCache();
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(1, 10, 1); };  // the character's marks
        GameSetting::Instance().SetQuality(Quality::High);
        FrameRateMonitor::Instance().Reset();
    }
    ~FrameRateMonitorTest() override {
        FrameRateMonitor::Instance().Reset();
        AppWorldHooks::Get().HeroGuid = nullptr;
        PlayerSetting::ResetInstanceCache();
        GameSetting::ResetInstance();
    }
    // `seconds` of frames at `fps` (8 is slow, 32 is not), the monitor stepping with each.
    void Run(double seconds, int fps) {
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
            Step(1.0 / fps);
            FrameRateMonitor::Instance().OnFrame();
        }
    }
    int32_t NetSlow() const { return FrameRateMonitor::Instance().NetSlowIntervals(); }
};

TEST_F(FrameRateMonitorTest, MoreThanTenNetSlowSecondsOfferTheLowerQuality) {
    Run(3, 32);
    EXPECT_EQ(NetSlow(), 0) << "fast seconds count down, never below 0";
    Run(10.125, 8);
    EXPECT_EQ(NetSlow(), 10);
    EXPECT_EQ(TopMessageBox(), nullptr) << "10 is not more than 10";
    Run(2, 32);
    EXPECT_EQ(NetSlow(), 8);
    Run(3, 8);
    EXPECT_EQ(NetSlow(), 0) << "the 11th net slow second asks and starts the count again";
    MessageBox* box = TopMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Args->bDontPromptType, MessageBox::DontPromptType::DONT_CHANGE_QUALITY);
    plaf::GameObject* confirm = box->ButtonPanel->FindChild("btn_confirm");
    ASSERT_NE(confirm, nullptr);
    plaf::UiInput::Click(confirm);
    Step();
    EXPECT_EQ(GameSetting::Instance().GetQuality(), static_cast<uint8_t>(Quality::Low));
}

TEST_F(FrameRateMonitorTest, AtLowOrUnderADontPromptMarkNoBoxShows) {
    GameSetting::Instance().SetQuality(Quality::Low);
    Run(11.125, 8);
    EXPECT_EQ(NetSlow(), 0) << "asked and reset, but already at Low";
    EXPECT_EQ(TopMessageBox(), nullptr);

    GameSetting::Instance().SetQuality(Quality::High);
    GameSetting::Instance().AddDontPrompt(static_cast<uint32_t>(MessageBox::DontPromptType::DONT_CHANGE_QUALITY));
    Run(12, 8);
    EXPECT_EQ(NetSlow(), 12) << "not asked: the count goes on";
    EXPECT_EQ(TopMessageBox(), nullptr);
}

} // namespace
