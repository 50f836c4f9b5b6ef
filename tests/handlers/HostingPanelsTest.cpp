// The hosting panels: the online panel's labels waiting for the item ids, the hang-up result
// window's times, amounts and loot rows, the fairyland panel's opening, close and practice
// time against the scripted game server on 127.0.0.1, and the JuYi hall's countdowns.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "features/activities/hosting/HangUpViews.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/activities/hosting/SpecialMapPanels.h"
#include "features/guild/Team.h"
#include "features/items/Item.h"
#include "handlers/HostingTableFixture.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace hostingtabletest {

namespace {

// The refresh runs twice over the same hand-built labels, first without a hosting item id and then
// with one. The mark has to outlive the first pass, since the item's caption gets its name only
// from an id.
TEST_F(HostingWindowsTest, TheOnlinePanelWaitsForTheItemIdsBeforeClearingItsRedrawMark) {
    plaf::GameObject* left = plaf::GameObject::Create("left", object);
    plaf::GameObject* lbls = plaf::GameObject::Create("lbls", left);
    std::vector<plaf::Label*> captions;
    for (int i = 0; i < 3; ++i) captions.push_back(plaf::GameObject::Create("lbl", lbls)->AddComponent<plaf::Label>());
    captions[1]->GetGameObject()->SetActive(false);  // inactive labels count too
    table->m_left.panel = plaf::Ref<plaf::GameObject>(left);
    // Label 0 takes the valid time and label 1 the first item's, so one hosting item needs two
    // labels.
    TimeLabels(2);
    table->m_left.lblExp = plaf::Ref<plaf::Label>(plaf::GameObject::Create("exp", left)->AddComponent<plaf::Label>());
    HostingTable::expOnline = 500;
    HostingTable::tim_offlineValid = std::chrono::seconds(3725);
    // The list is empty although a label for one item exists: the refresh must write zeros there
    // instead of reading past the end.
    HostingTable::tim_itemHave = {};
    HostingTable::needRefreshOnlineInfo = true;

    table->RefreshOnlineInfo();
    EXPECT_TRUE(HostingTable::needRefreshOnlineInfo) << "no id for the item's caption yet";
    EXPECT_EQ(table->m_left.lblExp->Text(), "500 Exp");
    EXPECT_EQ(table->m_left.lblTime[0]->Text(), "1h 2m 5s ");
    EXPECT_EQ(table->m_left.lblTime[1]->Text(), "0h 0m 0s ") << "a missing item time shows 0";
    EXPECT_EQ(captions[0]->Text(), "Valid");

    HostingTable::ID_itemHost = {kHostItem};
    table->RefreshOnlineInfo();
    EXPECT_FALSE(HostingTable::needRefreshOnlineInfo);
    EXPECT_EQ(captions[1]->Text(), "Time of Hosting charm");
    EXPECT_EQ(captions[2]->Text(), "Experience");
}

TEST_F(HostingWindowsTest, TheHangUpResultWindowRoundsTimesShortensAmountsAndLaysTheLootInRowsOfFive) {
    struct Amount {
        uint32_t value;
        const char* text;
    };
    // Amounts below 100000 stay plain digits. From there on they count in units of 10000 with one
    // decimal, left out when it is zero: 120000 gives 12, 123456 gives 12.3.
    for (const Amount& a : {Amount{99999, "99999"}, Amount{100000, "10 wan"}, Amount{120000, "12 wan"}, Amount{123456, "12.3 wan"}})
        EXPECT_EQ(yurk_HangUpView::AmountText(a.value), a.text) << a.value;
    for (auto [seconds, whole] : {std::pair{61u, 120u}, std::pair{60u, 60u}, std::pair{0u, 0u}, std::pair{119u, 120u}})
        EXPECT_EQ(yurk_HangUpView::ToWholeMinutes(seconds), whole) << seconds;

    Hero& hero = Hero::Instance();
    // Replaces the hero's list only; a window that is already open redraws it on Dirty(true).
    auto loot = [&](size_t count) {
        hero.m_HangUpLootList.clear();
        for (size_t i = 0; i < count; ++i) {
            auto record = std::make_shared<CodeShare::UIGameItemData>();
            record->pItem = Item::FakeFromItemTypeID(kHostItem, 1);
            hero.m_HangUpLootList.push_back(record);
        }
    };
    hero.m_nHangUpExpIncome = 123456;
    loot(5);
    Main().PushForm("yurk_HangUpView", std::make_shared<CodeShare::FormParamter>(true));
    std::string shown = dumpreader::Window(dumpreader::RunScript("wait-window yurk_HangUpView 1\nwait 0.1\ndump\n"), "yurk_HangUpView");
    ASSERT_NE(shown, "");
    EXPECT_EQ(dumpreader::LabelText(shown, "exp"), "12.3 wan");
    auto* view = dynamic_cast<yurk_HangUpView*>(Main().TopForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LootListBg->width, 660) << "five records: one row of 5 x 120 + 60";
    EXPECT_FALSE(view->LootListBg2->GetGameObject()->ActiveSelf());

    // A row's background is 120 wide per record plus 60, so the record left over from the full
    // first row gives 1 x 120 + 60 = 180.
    loot(6);
    view->Dirty(true);
    EXPECT_EQ(view->LootListBg->width, 660);
    ASSERT_TRUE(view->LootListBg2->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->LootListBg2->width, 180) << "the sixth record in a second row";
    EXPECT_EQ(view->LootListBg2->height, 132);

    loot(0);
    view->Dirty(true);
    EXPECT_TRUE(view->EmptyLootLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->LootListBg->GetGameObject()->ActiveSelf());
}

TEST_F(HostingWindowsTest, TheFairylandPanelCountsItsOpeningThenItsCloseAndPracticeTime) {
    // 576 comes from the new view and is never answered; 583 is the end marker. A repeated 576
    // from the frames in between would arrive where 583 is expected.
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 576, "rpc": true},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    plaf::GameObject* root = plaf::GameObject::Create("FairylandTable");
    auto* view = root->AddComponent<zov_FairyLandTableView>();
    auto child = [&](const char* name) { return plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(name, root)); };
    auto label = [&](const char* name) { return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, root)->AddComponent<plaf::Label>()); };
    view->Beginview = child("begin");
    view->Nextview = child("next");
    view->m_Time2Desc = label("practice");
    EXPECT_EQ(zov_FairyLandTableView::instance, view);
    // A fixed count of seconds that hides the fixture's own now, which is in milliseconds and
    // moves with each Tick.
    const int64_t now = kStart;
    // The opening period in the test's tables is 600 s, so the view starts one second short of its
    // end and Tick(1000) reaches it exactly.
    view->m_CreateTime = static_cast<uint64_t>(now - 599);
    view->m_UseTime = 100;
    view->m_AllTime = 3;
    // The first request at creation (mended: none again in every frame, only 5 s later once answered).
    client.PumpUntil([] { return false; }, 0.2);
    Tick(0);
    dumpreader::RunScript("wait 0.1\n");
    EXPECT_TRUE(view->Beginview->ActiveSelf()) << "599 s after the creation: the opening part";
    EXPECT_FALSE(view->Nextview->ActiveSelf());

    Tick(1000);
    dumpreader::RunScript("wait 0.1\n");
    EXPECT_FALSE(view->Beginview->ActiveSelf()) << "at 600 s the later part";
    EXPECT_TRUE(view->Nextview->ActiveSelf());
    // Creation, opening and use time add up: -599 + 600 + 100 puts the close 101 s after kStart.
    EXPECT_EQ(view->m_CopyCloseTime, static_cast<uint64_t>(now - 599 + 100 + 600));
    // Practice time follows the frames, not the stepped clock. The waits add up to 1.25 s, enough
    // for one second off the 3 but not for two.
    dumpreader::RunScript("wait 1.05\n");
    EXPECT_EQ(view->m_AllTime, 2u) << "one practice second per second of frame time";
    // The view hangs on a root of its own that TearDown does not destroy, and its static instance
    // pointer would outlive the test.
    plaf::GameObject::DestroyImmediate(root);
    EXPECT_EQ(zov_FairyLandTableView::instance, nullptr);
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingWindowsTest, TheJuYiHallCountsTenMinutesFromEntryAndALeaderStartsAt599) {
    Team team;
    team.m_leaderGuid = Hero::Instance().Guid();
    Hero::Instance().m_Team = &team;
    // The hall began 100 s ago. A leader gets 599 s from now, a member 600 s from this value: -100
    // + 600 = 500.
    zov_JuYiTingTableView::g_time = kStart - 100;
    plaf::GameObject* root = plaf::GameObject::Create("JuyiTingTable");
    auto* view = root->AddComponent<zov_JuYiTingTableView>();
    EXPECT_EQ(view->time, kStart + 599) << "the leader's countdown";
    // Without a team the hero counts as a member; this also drops the pointer to the local team
    // before it goes out of scope.
    Hero::Instance().m_Team = nullptr;
    view->SetOneTime();
    EXPECT_EQ(view->time, kStart + 500) << "a member's from the hall's start";
    view->SetTwoTime(7);
    EXPECT_TRUE(view->IsTimeTwoGo);
    EXPECT_EQ(view->time2, kStart + 600);
    plaf::GameObject::DestroyImmediate(root);
    // Static, so it is put back for the tests that follow.
    zov_JuYiTingTableView::g_time = 0;
}

} // namespace

} // namespace hostingtabletest
