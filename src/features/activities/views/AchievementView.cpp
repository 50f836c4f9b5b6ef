/*
 * Holds the rules for an achievement's state and drives the window that shows it.
 * ReadAchievementInfo fills two stores in GameState and raises an event; the AchievementState
 * checks compare those stores with the goals in the table. Awake indexes the table by group and by
 * sub-group, and these indexes feed the category list, the group dots and the detail page. Opening
 * the window shows the overview and requests fresh data, and the refresh event then recounts the
 * overview and redraws the dots. Choosing a category or sub-group leads to the detail page,
 * OnClickOverView leads back.
 */
#include "features/activities/views/AchievementView.h"

#include <algorithm>
#include <utility>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AchievementRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/RankRecords.h"
#include "features/activities/views/AchievementCells.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemTable.h"

namespace {

constexpr uint32_t kRankCount = 10;

// The achievement table in ascending id.
template <class F> void ForEachAchievement(F f) {
    // Rows are passed on by reference because GetAchievementData stores their addresses. The
    // indexes are therefore good only as long as the table's rows stay where they are.
    for (const auto& [key, row] : DBMgr::Instance().tblAchievement->GetSortTable()) f(row);
}

bool AnyClaimable(const wupa_AchievementView::Rows& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const achievement* row) { return AchievementState::Claimable(*row); });
}

} // namespace

// --- the stores ---

namespace AchievementState {

// An id without an entry counts as progress 0, so a row whose goal is 0 is reached from the start.
uint32_t Progress(uint32_t id) {
    const auto& progress = GameState::Instance().m_AchievementInfoDic;
    auto it = progress.find(id);
    return it == progress.end() ? 0 : it->second;
}

bool Claimed(uint32_t id) { return GameState::Instance().m_AchievementGotAwardsDic.count(id) != 0; }

// With a goal of 5, progress 4 is neither complete nor claimable and progress 5 is both. Once the
// id is claimed the row stays complete, whatever its progress, but is no longer claimable.
bool Complete(const achievement& row) { return Claimed(row.id) || Progress(row.id) >= row.conditionVal; }

bool Claimable(const achievement& row) { return !Claimed(row.id) && Progress(row.id) >= row.conditionVal; }

void ReadAchievementInfo(NetBuffer& reply) {
    std::map<uint32_t, uint32_t> progress, claimed;
    const auto n = reply.Read<uint16_t>();
    for (uint16_t i = 0; i < n; ++i) {
        const auto id = reply.Read<uint32_t>();
        progress[id] = reply.Read<uint32_t>();
    }
    const auto m = reply.Read<uint16_t>();
    for (uint16_t i = 0; i < m; ++i) {
        const auto id = reply.Read<uint32_t>();
        // Claimed asks only whether the key exists; the id is simply stored as its own value.
        claimed[id] = id;
    }
    GameState& state = GameState::Instance();
    // Both stores are replaced before the event is raised, so its handlers count from the new
    // values.
    state.m_AchievementInfoDic = std::move(progress);
    state.m_AchievementGotAwardsDic = std::move(claimed);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::REFRESH_ACHIEVEMENT_INFO, 0, {}));
}

} // namespace AchievementState

// --- the window ---

plaf::Ref<wupa_AchievementView> wupa_AchievementView::Instance;
std::map<uint32_t, wupa_AchievementView::Rows> wupa_AchievementView::achievementByGroupDic;
std::map<AchievementGroupKey, wupa_AchievementView::Rows> wupa_AchievementView::achievementByGroupKeyDic;
CodeShare::UIItemDataList wupa_AchievementView::groupList;

void wupa_AchievementView::Awake() {
    TableForm::Awake();
    Instance = plaf::Ref<wupa_AchievementView>(this);
    if (CodeShare::UIItemTable* table = m_TableList.Get()) {
        // The callbacks hold a Ref and ask it for the window on each call instead of capturing
        // this, so they do nothing once Get returns null.
        plaf::Ref<wupa_AchievementView> self(this);
        table->_OnSelect = [self](const CodeShare::UIItemDataPtr& data) {
            if (wupa_AchievementView* view = self.Get()) view->SelectTabSubShow(data);
        };
        table->_OnSwitchTable = [self](CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* old) {
            if (wupa_AchievementView* view = self.Get()) view->OnSwitchTable(selected, old);
        };
    }
    GetAchievementData();
}

// Rebuilds the two indexes and the category list in one walk. All three are static and outlive a
// window, so they are cleared first; otherwise a second window would add each row and category
// again.
void wupa_AchievementView::GetAchievementData() {
    achievementByGroupDic.clear();
    achievementByGroupKeyDic.clear();
    groupList.clear();
    ForEachAchievement([](const achievement& row) {
        // try_emplace reports whether the group is new, and its first row creates the category.
        // Categories thus follow their lowest achievement id, not the group id: ids 1, 2 and 3 in
        // groups 5, 3 and 5 give the categories 5, 3, and group 5 holds ids 1 and 3.
        auto [group, isNew] = achievementByGroupDic.try_emplace(row.nGroupId);
        if (isNew) {
            auto category = std::make_shared<AchievementGroupData>();
            category->m_CategoryOfTable = static_cast<int32_t>(row.nGroupId);
            category->m_CategoryName = DataManager::GetAchievementGroupName(row.id);
            groupList.push_back(std::move(category));
        }
        group->second.push_back(&row);
        achievementByGroupKeyDic[AchievementGroupKey{row.nGroupId, row.nSubGroupId}].push_back(&row);
    });
    if (CodeShare::UIItemTable* table = m_TableList.Get()) table->DataProvider(&groupList);
}

// Walks the table itself and so needs no window. The group and sub-group checks read the indexes
// and answer false until GetAchievementData has filled them.
bool wupa_AchievementView::CheckRedDot() {
    bool any = false;
    ForEachAchievement([&any](const achievement& row) { any = any || AchievementState::Claimable(row); });
    return any;
}

bool wupa_AchievementView::CheckGroupRedDot(uint32_t groupId) { return AnyClaimable(GetGroupDataById(groupId)); }

bool wupa_AchievementView::CheckSubGroupRedDot(uint32_t groupId, uint32_t subGroupId) {
    auto it = achievementByGroupKeyDic.find(AchievementGroupKey{groupId, subGroupId});
    return it != achievementByGroupKeyDic.end() && AnyClaimable(it->second);
}

const wupa_AchievementView::Rows& wupa_AchievementView::GetGroupDataById(uint32_t groupId) {
    // Static, so the reference returned for an unknown group stays valid. A reference to a known
    // group lasts only until GetAchievementData clears the index.
    static const Rows kNone;
    auto it = achievementByGroupDic.find(groupId);
    return it == achievementByGroupDic.end() ? kNone : it->second;
}

void wupa_AchievementView::OnOpen() {
    TableForm::OnOpen();
    // Set here as well because OnClickOverView changes the two header states only when the
    // overview was hidden.
    plaf::SetActive(OverViewSelect, true);
    plaf::SetActive(OverViewUnSelect, false);
    OnClickOverView();
    if (GameSession* session = GameSession::Instance()) session->SendRPCGetAchievementInfo();
    ActivityRequests::SendRankGetPlayerList(static_cast<uint8_t>(RANK_SUBTYPE::PLAYER_ACHIEVE_POINT), 0, kRankCount);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::RD_REFRESH_ACHIEVEMENT, 0, {}));
}

void wupa_AchievementView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // New stores can change the counts and dots of all groups, so the overview and the rows are
    // both refreshed. RD_REFRESH_ACHIEVEMENT redraws just the row chosen last.
    if (args.Type == MPETypes::REFRESH_ACHIEVEMENT_INFO) {
        GetOverviewData();
        RefreshGroupRedDot();
    } else if (args.Type == MPETypes::RD_REFRESH_ACHIEVEMENT) {
        if (zov_AchievementGroupItemSlot* row = currGroupData.Get()) row->RefreshRedDot();
    }
}

void wupa_AchievementView::GetOverviewData() {
    achievementOverViewList.clear();
    achievementOverViewDic.clear();
    // Remembers the groups in the order the table first names them, since the map alone would give
    // them by group id.
    std::vector<uint32_t> order;
    ForEachAchievement([&](const achievement& row) {
        const int32_t complete = AchievementState::Complete(row) ? 1 : 0;
        auto it = achievementOverViewDic.find(row.nGroupId);
        if (it == achievementOverViewDic.end()) {
            // The first row of a group supplies the icon and id and starts the total at 1. For
            // rows that are complete, open and complete, the counts go 1/1, 1/2, 2/3.
            achievementOverViewDic.emplace(row.nGroupId,
                                           std::make_shared<AchievementOverlViewSlotData>(complete, 1, row.nGroupId_Icon, row.id));
            order.push_back(row.nGroupId);
            return;
        }
        it->second->infoFinishNum += complete;
        it->second->infonGroupCount += 1;
    });
    for (uint32_t group : order) achievementOverViewList.push_back(achievementOverViewDic[group]);
    if (CodeShare::UIItemGrid* grid = m_OverViewUIItemGrid.Get()) grid->DataProvider(&achievementOverViewList);
}

void wupa_AchievementView::RefreshGroupRedDot() {
    CodeShare::UIItemTable* table = m_TableList.Get();
    if (!table) return;
    plaf::GameObject* object = table->GetGameObject();
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        plaf::GameObject* child = object->Child(i);
        // An empty child is skipped, while the first child without a category row ends the walk.
        if (!child) continue;
        auto* row = child->GetComponent<zov_AchievementGroupItemSlot>();
        if (!row) break;
        row->RefreshRedDot();
    }
}

// Runs when the list changes its category. The row left behind is switched only if it is still
// unfolded, then the detail page replaces the overview.
void wupa_AchievementView::OnSwitchTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* oldSelected) {
    if (oldSelected && oldSelected->m_IsFoldActive) oldSelected->SwithItemStatus();
    auto* row = dynamic_cast<zov_AchievementGroupItemSlot*>(selected);
    // Stored even when the cast gives null, so currGroupData does not keep pointing at the
    // previous row.
    currGroupData = plaf::Ref<zov_AchievementGroupItemSlot>(row);
    if (!row) return;
    plaf::SetActive(OverView, false);
    plaf::SetActive(DetailView, true);
    plaf::SetActive(OverViewSelect, false);
    plaf::SetActive(OverViewUnSelect, true);
    // The total comes from the records GetOverviewData counted, not from a new count. Without a
    // record for the group the label is left as it is.
    auto it = achievementOverViewDic.find(static_cast<uint32_t>(row->Category()));
    if (it != achievementOverViewDic.end())
        plaf::SetText(DetailTopNum, std::to_string(it->second->infoFinishNum) + "/" + std::to_string(it->second->infonGroupCount));
}

// Shows the detail page of a sub-group. Data that is null or of another type clears
// currSubGroupData and leaves the pages unchanged.
void wupa_AchievementView::SelectTabSubShow(const CodeShare::UIItemDataPtr& data) {
    auto subGroup = std::dynamic_pointer_cast<AchievementGroupData>(data);
    currSubGroupData = subGroup;
    if (!subGroup) return;
    if (plaf::GameObject* overview = OverView.Get(); overview && overview->ActiveSelf()) {
        overview->SetActive(false);
        plaf::SetActive(OverViewSelect, false);
        plaf::SetActive(OverViewUnSelect, true);
    }
    if (plaf::GameObject* detail = DetailView.Get(); detail && !detail->ActiveSelf()) detail->SetActive(true);
    GetSpecificAchievementData(subGroup->groupId, subGroup->subGroupId);
    // The sort is stable, so rows that compare equal keep the table's ascending id order. The
    // casts inside rely on GetSpecificAchievementData adding nothing but AchievementData.
    std::stable_sort(specifiDataList.begin(), specifiDataList.end(),
                     [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
                         return SortList(static_cast<const AchievementData&>(*a), static_cast<const AchievementData&>(*b)) < 0;
                     });
    CodeShare::UIItemGrid* grid = m_DetailViewUIItemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&specifiDataList);
    // Glide back to the top of the list.
    plaf::ScrollView* panel = grid->uiDraggablePanel.Get();
    plaf::GameObject* panelObject = panel ? panel->GetGameObject() : nullptr;
    // Only a panel that already has a SpringPanel glides. Its x, z and strength are kept and y
    // goes to 0.
    if (panelObject && panelObject->GetComponent<plaf::SpringPanel>()) {
        const plaf::Vector3 at = panelObject->GetTransform().LocalPosition();
        auto* spring = panelObject->GetComponent<plaf::SpringPanel>();
        plaf::SpringPanel::Begin(panelObject, plaf::Vector3{at.x, 0, at.z}, spring->strength);
    }
}

// Copies the rows of one sub-group into fresh records. The list is emptied before the lookup, so
// an unknown key yields an empty page and not the previous sub-group's cells.
void wupa_AchievementView::GetSpecificAchievementData(uint32_t groupId, uint32_t subGroupId) {
    specifiDataList.clear();
    auto it = achievementByGroupKeyDic.find(AchievementGroupKey{groupId, subGroupId});
    if (it == achievementByGroupKeyDic.end()) return;
    for (const achievement* row : it->second) {
        auto data = std::make_shared<AchievementData>();
        data->_id = row->id;
        data->_index = row->nIndex;
        data->_name = DataManager::GetAchievementAchievementTitle(row->id);
        data->_des = DataManager::GetAchievementAchievementDes(row->id);
        data->_iconId = row->nSubGroupId_Icon;
        data->_conditionType = row->conditionType;
        data->_conditionaVal = row->conditionVal;
        data->_rewardType = row->reward_type.ToVector();
        data->_rewardNum = row->reward_num.ToVector();
        data->_jumpId = row->jumpId;
        specifiDataList.push_back(std::move(data));
    }
}

// Claimed rows sink to the end and reached ones lead the rest. Given a claimed row with index 1,
// an unreached one with index 2 and a claimable one with index 3, the order is 3, 2, 1.
int wupa_AchievementView::SortList(const AchievementData& a, const AchievementData& b) {
    const bool claimedA = AchievementState::Claimed(a._id), claimedB = AchievementState::Claimed(b._id);
    if (claimedA != claimedB) return claimedA ? 1 : -1;
    const bool reachedA = AchievementState::Progress(a._id) >= a._conditionaVal;
    const bool reachedB = AchievementState::Progress(b._id) >= b._conditionaVal;
    if (reachedA != reachedB) return reachedA ? -1 : 1;
    if (a._index == b._index) return 0;
    return a._index < b._index ? -1 : 1;
}

// Also called by OnOpen, when the overview may be showing already, so each page is switched only
// if its state differs. The current row is switched only while m_IsFoldActive is set.
void wupa_AchievementView::OnClickOverView() {
    if (zov_AchievementGroupItemSlot* row = currGroupData.Get(); row && row->m_IsFoldActive) row->SwithItemStatus();
    if (plaf::GameObject* overview = OverView.Get(); overview && !overview->ActiveSelf()) {
        overview->SetActive(true);
        plaf::SetActive(OverViewSelect, true);
        plaf::SetActive(OverViewUnSelect, false);
    }
    if (plaf::GameObject* detail = DetailView.Get(); detail && detail->ActiveSelf()) detail->SetActive(false);
}

// False tells the caller that the message was not handled here.
bool wupa_AchievementView::ReceiveUiMessage(std::string_view message, plaf::GameObject* /*sender*/) {
    if (message == "OnClickOverView") OnClickOverView();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}
