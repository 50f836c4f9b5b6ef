// The market and hosting handlers that reach the main screen: the auction button (507), the
// exit-dungeon button after a volunteer-army settlement (533) and the achievement tips view
// of a first reminder (587), on the built-in MainView window.
#include <gtest/gtest.h>

#include "hud/HostingPanelStandIns.h"
#include "control/GameState.h"
#include "data/Fixtures.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "handlers/AuctionShopHandlers.h"
#include "handlers/BattlefieldHandlers.h"
#include "handlers/HandlerTestPackets.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "platform/Storage.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"
#include "features/activities/views/ActivityViewClasses.h"
#include "features/quests/npc/NpcClasses.h"

namespace mainscreenhandlerstest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

// Fixture that sends hand-built packets through a handler table of its own, which holds the
// auction shop and battlefield handlers. Run dispatches one message and then steps the UI once, so
// a test reads the main view after that frame has passed. The constructor registers the component
// classes the window is built from, so this has to happen before OpenMainView pushes it.
class MainScreenHandlersTest : public uitest::UiTest {
protected:
    MainScreenHandlersTest() {
        HudModule::Install();
        ActivityViewClasses::Register();  // the main view's activity reminder
        OperatingClasses::Register();  // the main view's operating cells
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        NpcClasses::Register();  // the main view's NPC action button
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        // The queue size checked in the second test counts from this new state, so entries queued
        // by an earlier test must not carry over.
        GameState::NewInstance();
        plaf::Storage::SetPersistentDataPath(fixtures::TempDir());
        AuctionShopHandlers::Register(table);
        BattlefieldHandlers::Register(table);
    }
    ~MainScreenHandlersTest() override { HudModule::Uninstall(); }
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    MainView* OpenMainView() {
        auto* view = dynamic_cast<MainView*>(Push("MainView"));
        // A failed push gives null, and the log entries then become test failures that show why.
        // The null is still returned, so the caller has to stop on it.
        if (!view)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        Step();
        return view;
    }

    PacketHandlerTable table;
};

TEST_F(MainScreenHandlersTest, TheButtonsAndTheTipsViewAreShown) {
    MainView* view = OpenMainView();
    ASSERT_NE(view, nullptr);
    struct Case {
        Op opcode;
        plaf::GameObject* shown;
    };
    // Built outside the loop because this message carries a 32-bit value in its body, while the
    // other two opcodes are sent with an empty one.
    Message achievement(Op::SMSG_ACHIEVEMENT_SEND);
    achievement.W(uint32_t{15});
    for (const Case& c : {Case{Op::SMSG_GET_AUCTION_CANBUYTIME, view->m_ButtonGridMain.btn_ActivityAuction.Get()},
                          Case{Op::SMSG_VOLUNTEERARMY_SETTLE, view->btn_ExitDungeon.Get()},
                          Case{Op::SMSG_ACHIEVEMENT_SEND, view->m_AchievementTipsView.Get()}}) {
        SCOPED_TRACE(static_cast<int>(c.opcode));
        ASSERT_NE(c.shown, nullptr);
        // Hidden first, so that finding the object active afterwards proves the message showed it
        // and not the window's initial state.
        c.shown->SetActive(false);
        Message empty(c.opcode);
        EXPECT_EQ(Run(c.opcode == Op::SMSG_ACHIEVEMENT_SEND ? achievement : empty), SessionHandleStatus::SessionHandleSuccess);
        EXPECT_TRUE(c.shown->ActiveSelf());
    }
}

TEST_F(MainScreenHandlersTest, WithoutTheMainScreenNothingIsShownAndNothingFails) {
    ASSERT_EQ(MainView::Instance(), nullptr);
    for (Op opcode : {Op::SMSG_GET_AUCTION_CANBUYTIME, Op::SMSG_VOLUNTEERARMY_SETTLE}) {
        Message m(opcode);
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
    }
    Message achievement(Op::SMSG_ACHIEVEMENT_SEND);
    achievement.W(uint32_t{16});
    EXPECT_EQ(Run(achievement), SessionHandleStatus::SessionHandleSuccess);
    // With no main view to show the tips, the reached achievement waits in the queue: one message,
    // one entry.
    EXPECT_EQ(GameState::Instance().m_AchievementReachQueue.size(), 1u);
}

} // namespace

} // namespace mainscreenhandlerstest
