// The achievement window against the scripted game server on 127.0.0.1: opening asks for the
// progress (585) and the achievement ranking (285 {2, 0, 10}); the reply fills both stores
// (a repeated id keeps its later progress); the overview counts complete rows per group in
// the order of first appearance; a sub-group lists claimable, incomplete, claimed; claiming
// (586) marks the cell only on result 0. The reached popup with the device's key-value file:
// each announced achievement once, 2 s each, hidden 2 s after the last.
#include "InstancePanelFixture.h"

#include <memory>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/Fixtures.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/views/AchievementCells.h"
#include "features/activities/views/AchievementTipsView.h"
#include "features/activities/views/AchievementView.h"
#include "handlers/GameSessionHandler.h"
#include "platform/Storage.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemTable.h"
#include "data/TextKey.h"

namespace instancepaneltest {

namespace {

// Group 7 (ids 101 to 104) comes before group 3 (201, 202): the order of the lowest ids.
struct AchievementRow {
    // One row of the test's achievement table; AddTables writes these five fields out as the
    // columns id, nGroupId, nSubGroupId, nIndex and conditionVal.
    uint32_t id, group, subGroup, index, goal;
};
// Ids 102 and 103 carry the indexes 3 and 2, so sorting by index alone gives 101, 103, 102, which
// differs from the order by state that the first test expects.
constexpr AchievementRow kRows[] = {{101, 7, 1, 1, 10}, {102, 7, 1, 3, 5}, {103, 7, 1, 2, 4},
                                    {104, 7, 2, 1, 1},  {201, 3, 1, 1, 3}, {202, 3, 1, 2, 9}};

// Adds the achievement layout, table and texts to the base fixture, and empties the achievement
// stores of GameState afterwards, since that singleton outlives each test.
class AchievementWindow : public InstancePanel {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        InstancePanel::AddTables(layouts, tables, texts);
        layouts.push_back("achievements.layout");
        json rows = json::array();
        for (const AchievementRow& r : kRows) {
            // 103 pays item 7001 x2 and an item without prototype, which is left out.
            const bool paid = r.id == 103;
            rows.push_back({{"id", r.id}, {"nGroupId", r.group}, {"nSubGroupId", r.subGroup}, {"nIndex", r.index},
                            {"nGroupId_Icon", r.group * 10}, {"conditionVal", r.goal}, {"conditionParams", json::array()},
                            {"reward_type", paid ? json{7001, 6999} : json::array()},
                            {"reward_num", paid ? json{2, 1} : json{5}}, {"reward_Flags", json::array()}});
            // Texts are keyed by row id, not by group id, so a name read on screen tells which row
            // it came from: "group of 101" for group 7 is the text of its row 101.
            const auto text = [&](STRING_TEXT_TYPE type, const std::string& value) {
                texts.push_back(Text(textkey::Make(type, r.id), value));
            };
            text(STRING_TEXT_TYPE::ACHIEVEMENT_GROUP_NAME, "group of " + std::to_string(r.id));
            text(STRING_TEXT_TYPE::ACHIEVEMENT_SUB_GROUP_NAME, "sub of " + std::to_string(r.id));
            text(STRING_TEXT_TYPE::ACHIEVEMENT_ACHIEVEMENT_TITLE, "title " + std::to_string(r.id));
        }
        tables.push_back({"achievement", rows});
        // The two format texts behind the expected strings: "{0}/{1}" gives "2/4" or "2/5", and
        // "reward {0}" gives "reward 5".
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 3201), "{0}/{1}"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 3401), "reward {0}"));
    }
    void TearDown() override {
        // Progress, claims and queued ids left here would be found by the next test, which counts
        // the queue from zero.
        GameState::Instance().m_AchievementInfoDic.clear();
        GameState::Instance().m_AchievementGotAwardsDic.clear();
        GameState::Instance().m_AchievementReachQueue.clear();
        InstancePanel::TearDown();
    }
};

// Collects the slots of the wanted type that hold data, in the grid's order. Slots without
// nItemData are passed over, so the size of the result is the number of filled cells. The grid
// must not be null.
template <class Cell> std::vector<Cell*> CellsOf(CodeShare::UIItemGrid* grid) {
    std::vector<Cell*> cells;
    for (CodeShare::UIItemSlot* s : grid->getComponentsInChildren(false))
        if (auto* cell = dynamic_cast<Cell*>(s); cell && cell->nItemData) cells.push_back(cell);
    return cells;
}

// An unset reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when x was never
// assigned.
bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }

} // namespace

TEST_F(AchievementWindow, OpeningAsksAndTheListsSortClaimAndFold) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    // The steps run in this order, so the test must open the window before it claims, and claim
    // 103 before 102. The progress reply holds six id and progress pairs, with 103 sent twice (9,
    // then 4), followed by one claimed id, 101. Id 104 is absent and so has no progress. The
    // ranking request gets no reply.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 585, "layout": []},
        {"step": "reply_rpc", "fields": [["u16", 6], ["u32", 101], ["u32", 10], ["u32", 102], ["u32", 2], ["u32", 103], ["u32", 9],
            ["u32", 103], ["u32", 4], ["u32", 201], ["u32", 3], ["u32", 202], ["u32", 1], ["u16", 1], ["u32", 101]]},
        {"step": "expect", "opcode": 285, "layout": [["sub", "u8"], ["start", "u32"], ["count", "u32"]],
         "checks": {"sub": 2, "start": 0, "count": 10}},
        {"step": "expect", "opcode": 586, "layout": [["id", "u32"]], "checks": {"id": 103}},
        {"step": "reply_rpc", "fields": [["i32", 0]]},
        {"step": "expect", "opcode": 586, "layout": [["id", "u32"]], "checks": {"id": 102}},
        {"step": "reply_rpc", "fields": [["i32", 5]]},
        {"step": "close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    int redDotRefreshes = 0;
    // The handler captures a local by reference, so it has to be removed under the same owner
    // before this test returns.
    MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::RD_REFRESH_ACHIEVEMENT,
                                                     [&](const MPEventArgs&) { ++redDotRefreshes; });

    auto* view = dynamic_cast<wupa_AchievementView*>(Open("wupa_AchievementView", nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(wupa_AchievementView::Instance.Get(), view);
    EXPECT_TRUE(Shown(view->OverView)) << "every opening starts on the overview";
    CodeShare::UIItemGrid* overview = view->m_OverViewUIItemGrid.Get();
    // Waits for one filled overview cell per group; the checks below rely on the progress reply
    // having been applied.
    ASSERT_TRUE(Pump([&] { return CellsOf<zov_AchievementOverlViewSlot>(overview).size() == 2; })) << peer.Output();

    const GameState& state = GameState::Instance();
    // Both 9 and 4 reach the goal of 4, so the counts further down could not tell which entry won;
    // only the stored number does.
    EXPECT_EQ(state.m_AchievementInfoDic.at(103), 4u) << "a repeated id keeps the later progress";
    EXPECT_EQ(state.m_AchievementGotAwardsDic.count(101), 1u);
    std::vector<std::string> groups;
    for (auto* cell : CellsOf<zov_AchievementOverlViewSlot>(overview))
        groups.push_back(cell->gounpName.Get()->Text() + " " + cell->progress.Get()->Text());
    // Group 7: 101 is claimed and 103 has 4 of 4, while 102 has 2 of 5 and 104 nothing, hence 2/4.
    // Group 3: 201 has 3 of 3 and 202 has 1 of 9, hence 1/2.
    EXPECT_EQ(groups, (std::vector<std::string>{"group of 101 2/4", "group of 201 1/2"}))
        << "complete = claimed or progress >= goal, groups in the order of their lowest id";
    EXPECT_TRUE(wupa_AchievementView::CheckRedDot());
    EXPECT_TRUE(wupa_AchievementView::CheckGroupRedDot(7)) << "103: progress equal to the goal is claimable";
    // Sub-group 2 of group 7 holds only 104, which has no progress, so the dot of its group must
    // not spread to it.
    EXPECT_FALSE(wupa_AchievementView::CheckSubGroupRedDot(7, 2));
    // No row belongs to group 99; an unknown group answers false.
    EXPECT_FALSE(wupa_AchievementView::CheckGroupRedDot(99));

    // The first category row: its names, its red dot, and a click showing its first sub-group.
    auto rows = view->m_TableList.Get()->getComponentsInChildren();
    ASSERT_GE(rows.size(), 2u);
    auto* first = dynamic_cast<zov_AchievementGroupItemSlot*>(rows[0]);
    auto* second = dynamic_cast<zov_AchievementGroupItemSlot*>(rows[1]);
    ASSERT_TRUE(first && second);
    Step(0);
    EXPECT_EQ(first->m_lblNameSelect.Get()->Text(), "group of 101");
    EXPECT_TRUE(Shown(first->redDot));
    EXPECT_EQ(first->subGroupDataList.size(), 2u);
    first->ReceiveUiMessage("OnClickItem", nullptr);
    Step(0);
    EXPECT_TRUE(first->m_IsFoldActive);
    EXPECT_TRUE(Shown(view->DetailView));
    EXPECT_FALSE(Shown(view->OverView));
    // The count is that of the whole group: the sub-group on display has three rows, two of them
    // complete, which would read 2/3.
    EXPECT_EQ(view->DetailTopNum.Get()->Text(), "2/4");
    std::vector<uint32_t> order;
    for (const auto& record : view->specifiDataList) order.push_back(static_cast<AchievementData&>(*record)._id);
    EXPECT_EQ(order, (std::vector<uint32_t>{103, 102, 101})) << "claimable, incomplete, claimed, whatever the index";

    // The cells follow the sorted list, so 0 is 103, 1 is 102 and 2 is 101.
    auto details = CellsOf<zov_AchievementItemSlot>(view->m_DetailViewUIItemGrid.Get());
    ASSERT_EQ(details.size(), 3u);
    zov_AchievementItemSlot* claimable = details[0];
    zov_AchievementItemSlot* incomplete = details[1];
    EXPECT_TRUE(Shown(claimable->getBtnObj));
    EXPECT_EQ(claimable->slider.Get()->Value(), 1.0f);
    EXPECT_EQ(CellsOf<CodeShare::UIItemSlot>(claimable->rewardGrid.Get()).size(), 1u) << "the reward without prototype is left out";
    EXPECT_FALSE(Shown(incomplete->getBtnObj));
    EXPECT_EQ(incomplete->progressNumLbl.Get()->Text(), "2/5");
    // Progress 2 over the goal 5 gives 0.4, which has no exact binary form, hence the tolerant
    // comparison.
    EXPECT_FLOAT_EQ(incomplete->slider.Get()->Value(), 0.4f);
    EXPECT_TRUE(Shown(incomplete->sliderL));
    EXPECT_TRUE(Shown(details[2]->gotIcon));

    // Refreshes may already have been counted while the window opened, so the claim is measured
    // against this value rather than against zero.
    const int before = redDotRefreshes;
    claimable->ReceiveUiMessage("OnClickGetAward", nullptr);
    ASSERT_TRUE(Pump([&] { return Shown(claimable->gotIcon); })) << peer.Output();
    EXPECT_FALSE(Shown(claimable->getBtnObj));
    // The refresh may arrive after the icon. The result of the wait is not checked, because the
    // exact count on the next line fails if no refresh came.
    Pump([&] { return redDotRefreshes > before; });
    EXPECT_EQ(redDotRefreshes, before + 1);
    // 103 was the only claimable row of group 7: 101 is already claimed, and 102 and 104 are short
    // of their goals.
    EXPECT_FALSE(Shown(first->redDot)) << "the claim cleared the group's dot";

    // The message goes straight to the cell although its button is hidden, so the request for 102
    // is sent and the scripted server refuses it with result 5.
    incomplete->ReceiveUiMessage("OnClickGetAward", nullptr);
    // A refusal leaves nothing on screen to wait for, so the end of the pending request marks that
    // the reply was handled.
    ASSERT_TRUE(Pump([&] { return client.session->PendingRequestCount() == 0; })) << "the refusal handled; "
                                                                                  << peer.Output();
    EXPECT_EQ(state.m_AchievementGotAwardsDic.count(102), 0u) << "a refused claim changes nothing";
    EXPECT_FALSE(Shown(incomplete->gotIcon));

    // Another category folds the open one.
    second->ReceiveUiMessage("OnClickItem", nullptr);
    Step(0);
    EXPECT_FALSE(first->m_IsFoldActive);
    EXPECT_TRUE(second->m_IsFoldActive);

    // Built again (a window created a second time): every group once.
    view->GetAchievementData();
    // The group list is static and outlives a window, so a rebuild that appended to it would give
    // four groups here and eight rows for group 7.
    EXPECT_EQ(wupa_AchievementView::groupList.size(), 2u);
    EXPECT_EQ(wupa_AchievementView::GetGroupDataById(7).size(), 4u);
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(AchievementWindow, ThePopupShowsEachReachedAchievementOnceForTwoSeconds) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    // The popup's reminder keys go to a temporary directory; the path is set before connecting, so
    // it is in place when the first notice arrives.
    plaf::Storage::SetPersistentDataPath(fixtures::TempDir());
    plaf::GameObject* object = plaf::GameObject::Create("AchievementTips");
    // Kept inactive so that both labels are assigned before the popup first becomes active.
    object->SetActive(false);
    auto* tips = object->AddComponent<zov_AchievementTipsView>();
    tips->nameLbl = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", object)->AddComponent<plaf::Label>());
    tips->vauleLbl = plaf::Ref<plaf::Label>(plaf::GameObject::Create("value", object)->AddComponent<plaf::Label>());
    // Four notices come at once, then the script holds at opcode 285. The last notice, a repeat of
    // 103, is released only when the test sends that request after the simulated restart.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 587, "fields": [["u32", 101]]},
        {"step": "send", "opcode": 587, "fields": [["u32", 103]]},
        {"step": "send", "opcode": 587, "fields": [["u32", 201]]},
        {"step": "send", "opcode": 587, "fields": [["u32", 101]]},
        {"step": "expect", "opcode": 285},
        {"step": "send", "opcode": 587, "fields": [["u32", 103]]},
        {"step": "close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    // The popup starts once the three first ids are queued (the repeated 101 is not), so its
    // timing does not depend on how fast they come.
    ASSERT_TRUE(Pump([&] { return GameState::Instance().m_AchievementReachQueue.size() == 3; })) << peer.Output();
    object->SetActive(true);
    Post(MPETypes::ACHIEVEMENT_REACH);
    ASSERT_TRUE(Pump([&] { return tips->nameLbl.Get()->Text() == "title 101"; })) << peer.Output();
    // The key joins the hero's guid, "reminded" and the achievement id, so each hero has its own
    // record of what was announced.
    EXPECT_TRUE(plaf::Storage::HasKey(std::to_string(Hero::Instance().Guid().value) + "reminded101"));
    // Each title 2 s, the popup hidden 2 s after the third; the repeated 101 is not shown.
    std::vector<std::string> shown{"title 101"};
    int frames = 0;
    // The cap of 240 frames is 8 s, above the expected 6 s, so a popup that never hides fails the
    // checks below instead of looping forever.
    for (; frames < 30 * 8 && object->ActiveSelf(); ++frames) {
        client.Frame();
        Step(1.0 / 30);
        const std::string now = tips->nameLbl.Get()->Text();
        // A title is recorded only when it changes; the list starts with "title 101", so back() is
        // valid from the first frame.
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"title 101", "title 103", "title 201"}));
    // Three titles of 2 s at 30 frames per second make 180 frames, with 3 frames allowed either
    // way.
    EXPECT_NEAR(frames, 30 * 6, 3) << "2 s each, hidden 2 s after the third";
    EXPECT_FALSE(object->ActiveSelf());
    // The value label still holds the last title's reward: row 201 has the reward number 5.
    EXPECT_EQ(tips->vauleLbl.Get()->Text(), "reward 5");

    // After a restart (the key-value file read afresh) the same id shows nothing.
    plaf::Storage::SetPersistentDataPath(plaf::Storage::PersistentDataPath());
    // The request serves here only to let the script pass its 285 step and send the repeated 103.
    ActivityRequests::SendRankingListData(0, 0, 1);
    // The script closes right after its last notice, and the client handles what arrived
    // before it sees the close.
    ASSERT_TRUE(Pump([&] { return !client.session->IsRunning(); })) << peer.Output();
    EXPECT_TRUE(GameState::Instance().m_AchievementReachQueue.empty());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_TRUE(peer.Finish()) << peer.Output();

    // An id without row closes the popup at once.
    object->SetActive(true);
    // Pushed directly into the queue, so id 77, which is not in kRows, reaches the popup without a
    // notice from the server.
    GameState::Instance().m_AchievementReachQueue.push_back(77);
    Post(MPETypes::ACHIEVEMENT_REACH);
    // No time passes in this step, so the popup must close without waiting out the 2 s of a title.
    Step(0);
    EXPECT_FALSE(object->ActiveSelf());
    plaf::GameObject::Destroy(object);
}

} // namespace instancepaneltest
