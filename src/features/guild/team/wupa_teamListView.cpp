/*
 * Lists the open teams for one goal and lets the hero apply to them. Picking a goal stores its id
 * in curSubIndex and asks the server through RequestList; when the reply comes, RefreshTeamList
 * fills the grid from ServerDataCache's shared team list, so the view itself keeps no copy of the
 * teams. Each cell then draws one team and runs its own apply lock as a timed task. Callbacks that
 * may run later hold a Ref to the view and test it before use.
 */
#include "features/guild/team/wupa_teamListView.h"

#include <algorithm>
#include <any>

#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/rows/SocialMailRows.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/TeamTargetCells.h"
#include "features/guild/team/TeamViewSupport.h"
#include "features/guild/team/stTeamListInfo.h"
#include "features/guild/team/wupa_TeamMemberData.h"
#include "platform/Clock.h"
#include "platform/ComponentFactory.h"
#include "platform/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemTable.h"
#include "world/Hero.h"

namespace {
plaf::Ref<wupa_teamListView> gListView;

constexpr uint32_t kAgeText = 833;
// Hours, minutes and seconds shown (bits 1 to 3); days are folded into the hours.
constexpr int32_t kAgeParts = (1 << 1) | (1 << 2) | (1 << 3);

// A null row, or a row whose object has no Toggle, is passed over, so callers need not check.
void SwitchToggle(CodeShare::UITableItemGrid* row, bool on) {
    if (auto* toggle = row ? row->GetGameObject()->GetComponent<plaf::Toggle>() : nullptr) toggle->SetValue(on);
}
} // namespace

// ---- the team cell

std::string wupa_teamListItemSlot::AgeText(int64_t createTime) {
    // Both times must be local for the difference to be right: the offset is looked up for the
    // current second, hence the division of the milliseconds by 1000. With the days folded in, a
    // team made one day, two hours and five minutes ago counts as 26 hours and 5 minutes.
    const int64_t wallMs = plaf::Clock::WallClockMs();
    const DateTime now = DateTime::FromUnixMs(wallMs, plaf::Clock::LocalOffsetSeconds(wallMs / 1000));
    const DateTime made = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(createTime));
    return GameTools::GetTimeDesByTimeSpan(now - made, -1, kAgeParts, 0xFFFFFFFFu, false, true) + teamview::UiText(kAgeText);
}

// Without a team record the cell stops early, and the methods below test m_Item again because a
// cell can exist without one.
void wupa_teamListItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<stTeamListInfo>();
    if (!m_Item) return;
    // The goal's name comes from the table and the free text from the team, so the label is
    // written only for a goal id that the table knows.
    if (DBMgr::Instance().tblTeamTargetFlag->GetEntry(m_Item->goalId))
        plaf::SetText(m_lblTeamGoal, DataManager::GetTeamTargetName(m_Item->goalId) + " " + m_Item->teamGoalDes);
    LoadMemberInfo();
    const bool inTeam = teamview::HeroTeam() != nullptr;
    // The button is set first because the next line reads its state back. A hero in a team gets
    // neither the button nor the applied mark.
    plaf::SetActive(m_BtnApply, !inTeam);
    plaf::SetActive(m_ApplyedObj, !inTeam && !teamview::Shown(m_BtnApply));
}

// Needs m_Item to be set; OnReset checks it before the call.
void wupa_teamListItemSlot::LoadMemberInfo() {
    memberList.clear();
    if (m_Item->TeamMembers) {
        const auto& members = *m_Item->TeamMembers;
        // The smaller of the two counts is used, so the copy cannot run past the records:
        // memberNum 5 with 3 records copies 3, and memberNum 3 with 5 records also copies 3.
        const size_t n = std::min<size_t>(m_Item->memberNum, members.size());
        memberList.assign(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // The sort moves the leader to the front, and being stable it keeps the others in their order:
    // A, B, leader, C becomes leader, A, B, C. A record of another type counts as no leader. Two
    // leaders compare as equal, which keeps the ordering valid for the sort.
    std::stable_sort(memberList.begin(), memberList.end(), [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
        auto leader = [](const CodeShare::UIItemDataPtr& d) {
            const auto* m = dynamic_cast<const wupa_TeamMemberData*>(d.get());
            return m && m->isLeader;
        };
        return leader(a) && !leader(b);
    });
    if (CodeShare::UIItemGrid* grid = m_MemberGrid.Get()) grid->DataProvider(&memberList);
}

// The age is worked out again each frame from the fixed creation time, so its seconds run on
// without new data from the server.
void wupa_teamListItemSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (m_Item) plaf::SetText(m_CreateTime, AgeText(m_Item->createTime));
}

void wupa_teamListItemSlot::OnClickApply() {
    if (!m_Item) return;
    const uint32_t teamId = m_Item->teamId;
    // Only the request depends on the record. The lock below starts in both cases, so a click on a
    // team already applied to still swaps the button for the applied mark.
    if (!ServerDataCache::Instance().ApplyedTeamRecordValid(teamId))
        if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTeamJoin(teamId);
    StartTask("ApplyExpiry", ApplyExpiry());
}

// Runs as a coroutine: the first two lines act at once, the rest only after kApplyLock seconds, so
// the state they rely on has to be tested again after the wait.
plaf::Task wupa_teamListItemSlot::ApplyExpiry() {
    plaf::SetActive(m_BtnApply, false);
    plaf::SetActive(m_ApplyedObj, true);
    co_await plaf::WaitSeconds{kApplyLock};
    // A hero who has a team by the end of the wait leaves here, so the button stays hidden and the
    // record of the application is kept.
    if (teamview::HeroTeam()) co_return;
    if (m_Item) ServerDataCache::Instance()._applyedTeamDic.erase(m_Item->teamId);
    plaf::SetActive(m_BtnApply, true);
    plaf::SetActive(m_ApplyedObj, false);
}

bool wupa_teamListItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickApply") OnClickApply();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// ---- the view

wupa_teamListView* wupa_teamListView::Instance() { return gListView.Get(); }

// Makes this view the one that Instance() returns, replacing an earlier one. The table's callbacks
// capture a Ref and not the bare pointer, so a selection that arrives after the view is gone does
// nothing.
void wupa_teamListView::Awake() {
    TableForm::Awake();
    gListView = plaf::Ref<wupa_teamListView>(this);
    if (CodeShare::UIItemTable* table = m_GoalTable.Get()) {
        plaf::Ref<wupa_teamListView> self(this);
        table->_OnSelect = [self](const CodeShare::UIItemDataPtr& record) {
            if (wupa_teamListView* view = self.Get()) view->OnSelectGoal(record);
        };
        table->_OnSwitchTable = [self](CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous) {
            if (wupa_teamListView* view = self.Get()) view->onSwitchTable(selected, previous);
        };
    }
}

void wupa_teamListView::OnDestroyed() {
    // Cleared only while it still points here; otherwise the end of an older view would unregister
    // the newer one that replaced it.
    if (gListView.Get() == this) gListView = {};
    TableForm::OnDestroyed();
}

void wupa_teamListView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The cast matches the stored type exactly: a goal passed as a plain int gives null and is
    // ignored, just like 0. In both cases the hero's earlier requested goal stands.
    const auto* goal = std::any_cast<uint32_t>(&p->mArg0);
    if (goal && *goal != 0)
        if (const auto& requested = Hero::Instance().m_requestTeamInfo) requested->m_Goal = *goal;
}

// The reply may come after the view has closed or gone, which is why the callback goes through a
// Ref. It carries no goal: the redraw shows what the cache holds at that moment.
void wupa_teamListView::RequestList(uint32_t goalId) {
    TeamHandler* handler = TeamHandler::Instance();
    if (!handler) return;
    handler->HandleGetTeamList(goalId, [self = plaf::Ref<wupa_teamListView>(this)] {
        if (wupa_teamListView* view = self.Get()) view->RefreshTeamList();
    });
}

void wupa_teamListView::OnOpen() {
    m_lastUpdateListTime = static_cast<float>(plaf::Time::Now());
    RequestList(0);
    TableForm::OnOpen();
}

void wupa_teamListView::OnClose() {
    // Stops the view's own tasks before the base class closes the form.
    StopAllTasks();
    TableForm::OnClose();
}

// Goals are loaded before the rows are collected, since the rows are made from them. Then one row
// is opened by a simulated click and the team list is requested.
void wupa_teamListView::OnReset() {
    TableForm::OnReset();
    LoadGoalData();
    std::vector<CodeShare::UITableItemGrid*> rows;
    if (CodeShare::UIItemTable* table = m_GoalTable.Get())
        for (CodeShare::UITableItemGrid* row : table->getComponentsInChildren())
            if (row->GetGameObject()->ActiveSelf()) rows.push_back(row);
    // The flag works once: the third row (index 2) is clicked and the other toggles are switched
    // off, then the flag is cleared so that the next reset opens the first row. With fewer than
    // three rows nothing is clicked, but the flag is still cleared.
    if (m_CeShi) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i == 2) rows[i]->OnClickItem();
            SwitchToggle(rows[i], i == 2);
        }
        m_CeShi = false;
    } else if (!rows.empty()) {
        rows.front()->OnClickItem();
        SwitchToggle(rows.front(), true);
    }
    // Comes after the row click so that a goal chosen by it is already in curSubIndex; until a
    // goal has been picked this asks for goal 0.
    OnClickRefreshList();
    plaf::SetText(m_BtnLbl, teamview::UiText(teamview::HeroTeam() ? 1905 : 1904));
}

void wupa_teamListView::LoadGoalData() {
    goalList = teamtargets::GoalCatalogue();
    if (CodeShare::UIItemTable* table = m_GoalTable.Get()) table->DataProvider(&goalList);
}

void wupa_teamListView::OnClickRefreshList() { RequestList(curSubIndex); }

// A null record or one of another type is ignored. The id is remembered so that the refresh button
// and later update events ask for the same goal again.
void wupa_teamListView::OnSelectGoal(const CodeShare::UIItemDataPtr& record) {
    const auto* goal = dynamic_cast<const yurk_TeamTargetItemData*>(record.get());
    if (!goal) return;
    curSubIndex = goal->nId;
    RequestList(goal->nId);
}

// Called with the row now open and the one open before; either may be null. With no new row the
// stored selection is cleared and nothing more happens.
void wupa_teamListView::onSwitchTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous) {
    if (previous && previous->m_IsFoldActive) previous->SwithItemStatus();
    m_CurSelectTableItem = plaf::Ref<CodeShare::UITableItemGrid>(selected);
    if (!selected) return;
    plaf::GameObject* gridObject = nullptr;
    // Only direct children are searched, and the loop ends at the first one named "grid"; renaming
    // that object in the layout would leave the goals unselected.
    for (size_t i = 0; i < selected->GetGameObject()->ChildCount() && !gridObject; ++i)
        if (selected->GetGameObject()->Child(i)->Name() == "grid") gridObject = selected->GetGameObject()->Child(i);
    CodeShare::UIItemGrid* grid = gridObject ? gridObject->GetComponent<CodeShare::UIItemGrid>() : nullptr;
    if (!grid) return;
    // The first active goal cell is selected and the later ones deselected. With cells hidden, B
    // and C, the hidden one is skipped, B gets true and C false.
    bool first = true;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false)) {
        auto* goal = dynamic_cast<yurk_TeamTargetCategoryItemSlot*>(cell);
        if (!goal || !goal->GetGameObject()->ActiveSelf()) continue;
        goal->IsSelected(first);
        first = false;
    }
}

void wupa_teamListView::RefreshTeamList() {
    CodeShare::UIItemGrid* grid = m_GridTeamList.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (const auto& team : ServerDataCache::Instance()._teamInfoList) list.push_back(team);
    grid->DataProvider(&list);
    plaf::SetActive(m_NoTeamObj, list.empty());
}

void wupa_teamListView::OnClickAutoMatch() {
    if (teamview::HeroTeam()) teamview::PromptText(400000639);
}

// Clicks apply on each listed team that has a cell, so the record check and the lock work as for a
// single click.
void wupa_teamListView::OnClickApplyAllTeam() {
    if (teamview::HeroTeam()) {
        teamview::PromptUi(1922);
        return;
    }
    CodeShare::UIItemGrid* grid = m_GridTeamList.Get();
    const size_t count = grid && grid->DataProvider() ? grid->DataProvider()->size() : 0;
    // The cells are gathered before the first click and looked up again through their Refs, so one
    // that goes away during the loop is skipped.
    std::vector<plaf::Ref<wupa_teamListItemSlot>> cells;
    for (size_t i = 0; i < count; ++i)
        if (auto* cell = dynamic_cast<wupa_teamListItemSlot*>(grid->GetUIItemSlot(static_cast<int>(i))); cell && cell->m_Item)
            cells.emplace_back(cell);
    for (const auto& ref : cells)
        if (wupa_teamListItemSlot* cell = ref.Get()) cell->OnClickApply();
}

void wupa_teamListView::OnMPEventHandler(const MPEventArgs& args) {
    // Events are dropped while the view is hidden; OnOpen and OnReset ask for the list afresh. A
    // list update only redraws from the cache, while a changed team target, which the team info
    // form raises after publishing, needs a new request.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (args.Type == MPETypes::TEAM_LIST_UPDATE) RefreshTeamList();
    else if (args.Type == MPETypes::TEAM_TARGET_INFO_UPDATE) OnClickRefreshList();
    else if (args.Type == MPETypes::TEAM_SELF_LEAVE) Dirty(false);
}

bool wupa_teamListView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRefreshList") OnClickRefreshList();
    else if (message == "OnClickAutoMatch") OnClickAutoMatch();
    else if (message == "OnClickCancelAutoMatch") {
    } else if (message == "OnClickApplyAllTeam") OnClickApplyAllTeam();
    else return false;
    return true;
}

void wupa_teamListView::Register(plaf::ComponentFactory& f) {
    {
        // The strings are the keys the fields are registered under, so renaming a member in C++
        // must not change them by accident. The block ends this builder's scope so that the cell
        // can use the same name.
        auto b = f.Register<wupa_teamListView>("wupa_teamListView");
        CodeShare::TableFormFields(b);
        b.Field("m_GridTeamList", &wupa_teamListView::m_GridTeamList)
            .Field("m_GoalTable", &wupa_teamListView::m_GoalTable)
            .Field("m_BtnCreateTeam", &wupa_teamListView::m_BtnCreateTeam)
            .Field("m_BtnLbl", &wupa_teamListView::m_BtnLbl)
            .Field("m_NoTeamObj", &wupa_teamListView::m_NoTeamObj)
            .Field("m_CeShi", &wupa_teamListView::m_CeShi);
    }
    auto b = f.Register<wupa_teamListItemSlot>("wupa_teamListItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_lblTeamGoal", &wupa_teamListItemSlot::m_lblTeamGoal)
        .Field("m_CreateTime", &wupa_teamListItemSlot::m_CreateTime)
        .Field("m_BtnApply", &wupa_teamListItemSlot::m_BtnApply)
        .Field("m_ApplyedObj", &wupa_teamListItemSlot::m_ApplyedObj)
        .Field("m_MemberGrid", &wupa_teamListItemSlot::m_MemberGrid);
}
