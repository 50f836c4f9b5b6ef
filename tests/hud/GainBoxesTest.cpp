// The item-gain boxes with the built-in box window on the stepped clock: rows and pauses of a
// batch, batches handed over while others wait, and the plain-text entry point.
#include <string>
#include <vector>

#include "app/StartUpHooks.h"
#include "hud/HudModule.h"
#include "hud/prompts/BubblingBox.h"
#include "hud/prompts/BubblingBoxManager.h"
#include "ui/UIGameItemData.h"
#include "ui/UiTestSupport.h"

namespace {

using CodeShare::UIItemDataList;

// Gives each gain its own value, counting up from `firstValue`: Gains(3, 10) holds 10, 11 and 12.
// Distinct values let a test tell the boxes apart by their text.
UIItemDataList Gains(int count, uint64_t firstValue = 1) {
    UIItemDataList list;
    for (int i = 0; i < count; ++i) {
        auto gain = std::make_shared<CodeShare::UIGameItemData>();
        gain->chequeType = ChequeType::Gold;
        gain->chequeValue = firstValue + static_cast<uint64_t>(i);
        list.push_back(gain);
    }
    return list;
}

class GainBoxesTest : public uitest::UiTest {
protected:
    GainBoxesTest() {
        HudModule::Install();
        auto* start = plaf::GameObject::Create("AppStart");
        RunHook(StartUpHooks::Get().AddBubblingBoxManager, *start);
        manager = BubblingBoxManager::Instance();
    }
    ~GainBoxesTest() override { HudModule::Uninstall(); }
    BubblingBoxManager* manager = nullptr;
};

TEST_F(GainBoxesTest, SevenGainsFillThreeRowsWithPausesAndTheBatchEndsLater) {
    ASSERT_NE(manager, nullptr);
    manager->PopMsgBox(Gains(7));
    struct Shown {
        std::string line;
        int frame;
        float y;
    };
    std::vector<Shown> shown;
    int batchGone = -1;
    // Watches 8 s at 30 frames a second. By the gaps below, the last box comes at 0.5 + 4 x 0.2 +
    // 2 x 1.7 = 4.7 s and the batch ends at 6.2 s, so both fall inside.
    for (int frame = 1; frame <= 30 * 8; ++frame) {
        Step();
        if (!manager->lstRefBox.empty()) {
            BubblingBox* last = manager->lstRefBox.back().Get();
            std::string line = last ? last->lbltipsExt->Text() : "";
            // A new box is noticed by the changed text of the newest one, which works only because
            // no two gains share a value.
            if (shown.empty() || shown.back().line != line) shown.push_back({line, frame, last->GetTransform().LocalPosition().y});
        }
        // Keeps the first frame in which the batch is gone; before any box was seen, an empty list
        // does not count.
        if (batchGone < 0 && !shown.empty() && manager->m_data.empty()) batchGone = frame;
    }
    ASSERT_EQ(shown.size(), 7u);
    // Rows lie 44 apart and the fourth gain starts at the top again. After each third box the gap
    // is 1.7 s instead of 0.2 s.
    const std::vector<float> rows = {4, -40, -84, 4, -40, -84, 4};
    const std::vector<double> gaps = {0.2, 0.2, 1.7, 0.2, 0.2, 1.7};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NE(shown[i].line.find("×" + std::to_string(i + 1)), std::string::npos) << shown[i].line;
        EXPECT_FLOAT_EQ(shown[i].y, rows[i]) << i;
        if (i > 0) {
            // Frames are turned into seconds, with one and a half frames of tolerance for rounding
            // to whole steps.
            EXPECT_NEAR((shown[i].frame - shown[i - 1].frame) / 30.0, gaps[i - 1], 1.5 / 30) << i;
        }
    }
    EXPECT_NEAR(shown[0].frame / 30.0, 0.5, 1.5 / 30) << "the routine starts half a second after the hand-over";
    EXPECT_NEAR((batchGone - shown.back().frame) / 30.0, 0.2 + 1.3, 1.5 / 30);
    EXPECT_FALSE(manager->m_started);
    StepSeconds(4);
    EXPECT_TRUE(manager->lstRefBox.empty()) << "every box faded out and was closed";
}

TEST_F(GainBoxesTest, ABatchHandedOverWhileOthersWaitJoinsWhole) {
    ASSERT_NE(manager, nullptr);
    manager->PopMsgBox(Gains(2));
    // No frame has run since the first hand-over, so 2 + 3 records end up in one batch.
    manager->PopMsgBox(Gains(3, 10));
    ASSERT_EQ(manager->m_data.size(), 1u);
    EXPECT_EQ(manager->m_data[0].size(), 5u) << "before the routine runs: all into the first batch";

    // Sets up by hand the state of a running routine with a second batch waiting. That batch holds
    // 1 record, and the 3 handed over next make it 4.
    manager->m_data.push_back(Gains(1, 20));
    manager->m_started = true;  // the routine plays the first of two batches
    manager->PopMsgBox(Gains(3, 30));
    ASSERT_EQ(manager->m_data.size(), 2u);
    EXPECT_EQ(manager->m_data[1].size(), 4u) << "all three records join the second batch";
    manager->PopMsgBox(UIItemDataList{});
    EXPECT_EQ(manager->m_data[1].size(), 4u) << "an empty batch is ignored";
}

TEST_F(GainBoxesTest, APlainTextOnlyWarns) {
    ASSERT_NE(manager, nullptr);
    manager->PopMsgBox(std::string("gold +5"));
    EXPECT_TRUE(log.Contains("[WARN]use PromptBoxMgr.Instance.PopPromtpBubblingBox instead"));
    // Longer than the 0.5 s after which a real batch shows its first box, so an empty list means
    // that none is coming.
    StepSeconds(1);
    EXPECT_TRUE(manager->lstRefBox.empty());
}

} // namespace
