// The main screen's opening tip fed by the scripted game server's push (786) through the
// client's real handler table: the tip slot counts down to the pushed time on the stepped
// server clock. A time beyond what a time span holds is kept at the span's end with one
// warning, the countdown shows what is left to it, and the session goes on answering.
#include "InstancePanelFixture.h"

#include <memory>

#include "features/activities/ActivityMgr.h"
#include "features/activities/ActivityTipsData.h"
#include "features/activities/ActivityTypes.h"
#include "features/activities/views/ActivityTipsSlot.h"
#include "handlers/GameSessionHandler.h"
#include "platform/Log.h"

namespace instancepaneltest {
namespace {

constexpr int64_t kNow = 1'772'445'600;  // 2026-03-02 10:00:00 UTC

class ActivityTipsSlotTest : public InstancePanel {
protected:
    plaf::LogCapture log;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        InstancePanel::AddTables(layouts, tables, texts);
        tables.push_back({"activity_prototype", json::array({{{"id", 1}, {"type", 1}, {"npcID", 0}, {"mapID", 0}}})});
    }
    void SetUp() override {
        InstancePanel::SetUp();
        ActivityMgr::Instance() = {};
    }
    void TearDown() override {
        ActivityMgr::Instance() = {};
        InstancePanel::TearDown();
    }

    // The tip slot as the main window's tips list holds it, bound to `tip`.
    ActivityTipsSlot* MakeSlot(const std::shared_ptr<ActivityTipsData>& tip) {
        plaf::GameObject* object = plaf::GameObject::Create("tip");
        object->SetActive(false);
        auto* slot = object->AddComponent<ActivityTipsSlot>();
        slot->m_mapName = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", object)->AddComponent<plaf::Label>());
        slot->m_time = plaf::Ref<plaf::Label>(plaf::GameObject::Create("time", object)->AddComponent<plaf::Label>());
        slot->nIndex = 0;  // the list's first cell
        slot->SetItemData(tip);
        object->SetActive(true);
        return slot;
    }
    // The slot's time one frame at `now`.
    std::string TimeAt(ActivityTipsSlot& slot, int64_t now) {
        At(now);
        Step(0);
        return slot.m_time.Get()->Text();
    }
};

TEST_F(ActivityTipsSlotTest, ATipTimeBeyondATimeSpanCountsDownFromTheSpansEndAndTheSessionGoesOn) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 786, "fields": [["u8", 1], ["u64", 1000000000000], ["u32", 0]]},
        {"step": "expect", "opcode": 370, "rpc": true, "timeout": 30},
        {"step": "reply_rpc", "fields": [["bool", true], ["u32", 7], ["u32", 0], ["u32", 0]]},
        {"step": "wait_close"}]})");
    At(kNow);
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    ActivityMgr& activities = ActivityMgr::Instance();
    ASSERT_TRUE(Pump([&] { return !activities.MessageList.empty(); })) << peer.Output();
    const std::shared_ptr<ActivityTipsData> tip = activities.MessageList.front();
    constexpr auto kSpanEnd = static_cast<uint64_t>(922'337'203'685);
    EXPECT_EQ(tip->m_time, kSpanEnd);
    EXPECT_EQ(activities.m_ActivityTipsData, (std::map<uint8_t, uint64_t>{{1, kSpanEnd}}));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning,
                                  "SMSG_GAME_PALY_PROMPT: tip time 1000000000000 lies outside 0..922337203685, taken as "
                                  "922337203685"),
              1u)
        << "one warning for the message";

    // The character's settings let activity tips show; the slot counts down what is left.
    tip->SetCanShow(true, false);
    ActivityTipsSlot* slot = MakeSlot(tip);
    EXPECT_EQ(TimeAt(*slot, kNow), "255712432:48:05");
    EXPECT_EQ(TimeAt(*slot, kNow + 1), "255712432:48:04");
    EXPECT_TRUE(tip->IsNeedShow());

    // The session still answers: a request's reply comes in (the bound is only for a slow
    // machine or server, not a measure).
    activities.GetOneActivityInfo(static_cast<VipServiceType>(1));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    auto replied = [&] {
        const ActivityMgr::Activity* record = activities.GetActivity(1);
        return record && record->finishCount == 7;
    };
    while (!replied() && std::chrono::steady_clock::now() < deadline) {
        client.Frame();
        Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(replied()) << peer.Output();
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning) + log.Count(plaf::LogLevel::Error), 1u);
}

} // namespace
} // namespace instancepaneltest
