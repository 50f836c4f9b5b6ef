// The Phantom Temple and Soul Square messages pushed by the scripted game server on 127.0.0.1
// through the client's real handler table: the panels take their events and the finish
// messages open the authored result windows.
#include "InstancePanelFixture.h"

#include "features/activities/views/ActivityCells.h"
#include "features/activities/views/PhantomTempleMainView.h"
#include "features/activities/views/PhantomtempleSettlementForm.h"
#include "features/activities/views/SoulSquareMainForm.h"
#include "features/items/cells/ItemCells.h"
#include "handlers/GameSessionHandler.h"
#include <functional>

namespace instancepaneltest {

namespace {

// Runs frames until `done` or about four seconds have passed.
template <class F> bool PumpFrames(nettest::Client& client, F done, const std::function<void()>& frame) {
    // The fixture's Pump stops time while a reply is awaited; this loop leaves the time step to
    // the callback, which also spares the free function a fixture. The condition is asked once
    // more after the last frame, so a result that arrives in it still counts.
    for (int i = 0; i < 2000 && !done(); ++i) {
        client.Frame();
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

} // namespace

TEST_F(InstancePanel, PhantomTempleAndSoulSquareMessagesReachThePanelsAndResults) {
    ItemCells::Register();
    // Both panels must exist and be active before the connection is made, because an event posted
    // without a listening panel is not kept for later.
    auto* temple = Panel<PhantomTempleMainView>({{&PhantomTempleMainView::teamScoreRedLbl, "red"},
                                                 {&PhantomTempleMainView::teamScoreBlueLbl, "blue"},
                                                 {&PhantomTempleMainView::killNumLbl, "kills"}});
    auto* square = Panel<SoulSquareMainForm>({{&SoulSquareMainForm::lastTime, "time"}});
    GameSessionHandler handler;
    // The table has to be filled before connecting: the script sends its first seven messages as
    // soon as it has received opcode 9.
    handler.InitPacketHandlerTable();
    // In 722 the third value is the number of bosses that follow, two pairs of id and health. In
    // 723 there is no count: each member's record starts with its group, 2 for Aya and 1 for Bo.
    // The script then stops until the client sends 130, so the stage result cannot overtake the
    // first window.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 716, "fields": [["i64", 1000], ["u32", 60], ["u32", 1800], ["u8", 1], ["u32", 60]]},
        {"step": "send", "opcode": 717, "fields": [["u32", 120], ["i64", 5], ["u32", 80], ["i64", 6]]},
        {"step": "send", "opcode": 718, "fields": [["u32", 40], ["u32", 7], ["u32", 2]]},
        {"step": "send", "opcode": 721, "fields": [["i64", 2000], ["i32", 60], ["u8", 0], ["u32", 30]]},
        {"step": "send", "opcode": 722, "fields": [["u32", 0], ["bool", false], ["u32", 2], ["u8", 3], ["f32", 0.5], ["u8", 5], ["f32", 0.0]]},
        {"step": "send", "opcode": 723, "fields": [["u8", 2], ["u64", 77], ["string", "Aya"], ["f32", 0.5], ["f32", 1.0],
                                                   ["u8", 1], ["u64", 78], ["string", "Bo"], ["f32", 1.0], ["f32", 1.0]]},
        {"step": "send", "opcode": 719, "fields": [["bool", false], ["bool", false], ["u64", 5000000000]]},
        {"step": "expect", "opcode": 130},
        {"step": "send", "opcode": 725, "fields": [["u8", 0], ["u8", 1], ["u32", 12000]]},
        {"step": "wait_close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    auto top = [] { return CodeShare::UIMainLayer::Instance()->TopForm(); };
    auto step = [this] { Step(1.0 / 30); };
    // 719 is the last message of the first batch, and messages arrive in order. Once its window is
    // on top, the earlier ones have been handled and the panels can be checked without further
    // waiting.
    ASSERT_TRUE(PumpFrames(client, [&] { return dynamic_cast<PhantomtempleSettlementForm*>(top()) != nullptr; }, step))
        << peer.Output();
    EXPECT_EQ(temple->startTime, 1000);
    EXPECT_EQ(temple->actvtWaitTime, 60u);
    EXPECT_EQ(temple->teamScoreRedLbl.Get()->Text(), "120");
    EXPECT_EQ(temple->teamScoreBlueLbl.Get()->Text(), "80");
    EXPECT_EQ(temple->killNumLbl.Get()->Text(), "kills:7");
    EXPECT_EQ(square->actvtTotalTime, 180) << "the member reports start a 180 s phase";
    EXPECT_EQ(square->actvtPrepareTime, 60);
    EXPECT_EQ(square->actvtWaitTime, 30u);
    std::vector<std::string> bosses;
    // Health is reduced to a sign, "+" above zero and "-" otherwise. Boss 7 is not in the message
    // and still counts as alive, while boss 5 was reported with 0.0.
    for (const auto& item : square->bossDataList) {
        auto boss = std::dynamic_pointer_cast<bossData>(item);
        bosses.push_back(std::to_string(boss->id) + (boss->hpValue > 0 ? "+" : "-"));
    }
    EXPECT_EQ(bosses, (std::vector<std::string>{"3+", "5-", "7+"}));
    EXPECT_EQ(square->teamIndx, (std::vector<int32_t>{2, 1}));

    // The wait above ended only when the top form had this type, so the static cast needs no
    // further check.
    auto* result = static_cast<PhantomtempleSettlementForm*>(top());
    EXPECT_EQ(result->desLbl.Get()->Text(), "lost");
    EXPECT_EQ(result->expLbl.Get()->Text(), "exp 5000000000");
    EXPECT_TRUE(result->itemList.empty());
    result->OnClickClose();  // 130, then the server's stage result
    ASSERT_TRUE(PumpFrames(client, [&] { return dynamic_cast<SoulSquareWindow*>(top()) != nullptr; }, step)) << peer.Output();
    Step(0);
    auto* stage = static_cast<SoulSquareWindow*>(top());
    // The stage number 1 from the message is written as a Chinese numeral.
    EXPECT_EQ(stage->tips.Get()->Text(), "stage 一 over");
    EXPECT_EQ(stage->expLbl.Get()->Text(), "exp+12000");
    // The 180 s set by the member reports were replaced when the stage result arrived.
    EXPECT_EQ(square->actvtTotalTime, 120) << "the stage finish came before the window";
    EXPECT_TRUE(square->switchTeam.empty()) << "the hero was reported in no group";
    // The script ends by waiting for the client to close, so the session must be shut down before
    // Finish is called.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancepaneltest
