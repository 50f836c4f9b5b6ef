/*
 * Lists the running, coming and ended events of one activity group and opens the child view that
 * fits the chosen one. The form registers its child views on waking and starts on the list. The
 * list is built at once but shown late: exchange and condition events are first queried for their
 * short state, and the rows appear when the answers have come or the wait is over. Two counters,
 * queries sent and answers received, steer this, and a detail refresh starts the whole round
 * again.
 */
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"

#include <algorithm>

#include "app/AppTime.h"
#include "app/CoroutineMgr.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingData.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr uint32_t kEventGroup = 3;
constexpr size_t kEventPictureParam = 3, kEventHotParam = 4;
constexpr uint32_t kEventRunningText = 8020, kEventComingText = 8021, kEventEndedText = 8023;
constexpr const char* kAnswerWaitName = "short hot answers";

// Holds the list view and each name EventChildView can return; a new child view has to be entered
// in both places, since Awake adds the children from here.
const char* const kEventViews[] = {zov_WonderfulActivitieForm::kMainView, "zov_ExchangeItemView", "zov_DiscountBuyView",
                                   "zov_FinishConditionView", "zov_RankingListView", "zov_RebateCostView",
                                   "zov_CumulativeChargeView"};

bool IsHotEvent(const OperatingData& activity) {
    return OperatingView::ParamAt(OperatingView::ClientParams(activity), kEventHotParam) == "1";
}

// The child view of an activity, or "" for none.
std::string EventChildView(const OperatingData& activity) {
    switch (activity.Type()) {
    case OperatingActivityType::RebateCharge: return "zov_CumulativeChargeView";
    case OperatingActivityType::RebateCost: return "zov_RebateCostView";
    case OperatingActivityType::ExchangeItem:
        // One activity type has two views, told apart by nUIType. With another value the result is
        // empty and selecting the row opens nothing.
        if (activity.Proto().nUIType == 1) return "zov_ExchangeItemView";
        if (activity.Proto().nUIType == 2) return "zov_DiscountBuyView";
        return {};
    case OperatingActivityType::FinishCondition: return "zov_FinishConditionView";
    case OperatingActivityType::RankingList: return "zov_RankingListView";
    default: return {};
    }
}

} // namespace

// --- zov_WonderfulActivitieForm ---

void zov_WonderfulActivitieForm::Awake() {
    TableForm::Awake();
    for (const char* name : kEventViews) AddChild(name, true);
}

void zov_WonderfulActivitieForm::OnOpen() {
    TableForm::OnOpen();
    // Each opening starts on the list, whichever child was shown before.
    SetNextTable(kMainView, true, true);
}

bool zov_WonderfulActivitieForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose();
    return true;
}

// --- zov_WonderfulActivitieMainView ---

void zov_WonderfulActivitieMainView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectSlot(cell); };
}

void zov_WonderfulActivitieMainView::OnOpen() {
    TableForm::OnOpen();
    GetActivityData();
}

void zov_WonderfulActivitieMainView::OnClose() {
    // The pending wait captures this view and would otherwise still rebuild the list after
    // closing.
    CoroutineMgr::StopCoroutine(this, kAnswerWaitName);
    TableForm::OnClose();
}

void zov_WonderfulActivitieMainView::GetActivityData() {
    // Both counters are zeroed before BuildList, which counts its queries into nCount. With 2
    // queries the first answer gives 1 of 2 and the second, 2 of 2, shows the list. With none
    // there is nothing to wait for.
    nCount = 0;
    nRefreshCount = 0;
    BuildList(true);
    CoroutineMgr::StopCoroutine(this, kAnswerWaitName);
    if (nCount == 0) {
        ShowList();
        return;
    }
    // An answer for a key the server no longer knows raises no event: the list is shown
    // after a while without it.
    CoroutineMgr::Invoke(this, kAnswerWaitName, [this] {
        // With nCount at 0 a late answer can no longer match it, because the answer count is
        // raised to at least 1 before the comparison. The list is thus not rebuilt again for
        // stragglers.
        if (nRefreshCount >= nCount) return;
        nCount = 0;
        RefreshActivityData();
    }, kAnswerWait);
}

void zov_WonderfulActivitieMainView::RefreshActivityData() {
    BuildList(false);
    ShowList();
}

void zov_WonderfulActivitieMainView::BuildList(bool query) {
    // Without an activity dictionary the result is an empty list, not the previous one.
    mBuilt.clear();
    OperatingActivityDic* dic = OperatingState::Activities();
    if (!dic) return;
    const int64_t now = AppTime::RealServerTime();
    GameSession* session = GameSession::Instance();
    std::vector<std::shared_ptr<OperatingData>> shown;
    for (const auto& [key, activity] : *dic) {
        if (!activity || activity->Proto().nShowEndTime < now || activity->Proto().nGroup != kEventGroup) continue;
        const auto type = activity->Type();
        // The rebuild after the answers passes false, so it neither sends the queries again nor
        // changes the count.
        if (query && (type == OperatingActivityType::ExchangeItem || type == OperatingActivityType::FinishCondition)) {
            // Counted even when there is no session to send through; the wait then runs out and
            // shows the list.
            ++nCount;
            if (session) session->SendOperatingGetQueryShort(key);
        }
        shown.push_back(activity);
    }
    // The stable sort keeps events of equal rank in dictionary order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return SortList(*a, *b) < 0; });
    mBuilt.assign(shown.begin(), shown.end());
}

void zov_WonderfulActivitieMainView::ShowList() {
    CoroutineMgr::StopCoroutine(this, kAnswerWaitName);
    // The grid works on its own copy, so rebuilding mBuilt during the wait does not disturb the
    // rows on screen.
    itemList = mBuilt;
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->DataProvider(&itemList);
}

int32_t zov_WonderfulActivitieMainView::StateRank(const OperatingData& activity, int64_t now) {
    const OperatingActivity& p = activity.Proto();
    // A lower rank comes first. With show start 50 and play from 100 to 200, time 60 gives 2, time
    // 150 gives 0 if hot or else 1, and time 200 gives 3, since the end is exclusive. Time 40
    // gives 4.
    if (p.nPlayStartTime <= now && now < p.nPlayEndTime) return IsHotEvent(activity) ? 0 : 1;
    if (p.nShowStartTime <= now && now < p.nPlayStartTime) return 2;
    if (p.nPlayEndTime <= now) return 3;
    return 4;
}

int32_t zov_WonderfulActivitieMainView::SortList(const OperatingData& a, const OperatingData& b) {
    const int64_t now = AppTime::RealServerTime();
    const int32_t ra = StateRank(a, now), rb = StateRank(b, now);
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

void zov_WonderfulActivitieMainView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed()) return;
    if (args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) {
        GetActivityData();
    } else if (args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH_SHORT_HOT) {
        ++nRefreshCount;
        // Tested for equality, so the list is shown once, on the last expected answer, and further
        // answers have no effect.
        if (nRefreshCount == nCount) RefreshActivityData();
    }
}

void zov_WonderfulActivitieMainView::OnSelectSlot(CodeShare::UIItemSlot* cell) {
    auto activity = cell ? cell->GetItemData<OperatingData>() : nullptr;
    // Stored before the null check, so selecting an empty cell also clears the current event.
    currData = activity;
    if (!activity) return;
    const std::string child = EventChildView(*activity);
    TableForm* parent = GetParentTable();
    if (child.empty() || !parent) return;
    parent->SetNextTable(child, OperatingView::KeyArg(activity->uniqueKey));
}

void zov_WonderfulActivitieMainView::OnClickClose() {
    // Closes the whole form that holds this view, not just the list.
    if (TableForm* parent = GetParentTable()) parent->SafeClose();
}

bool zov_WonderfulActivitieMainView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

// --- zov_WonderfulActivitieMainItemSlot ---

void zov_WonderfulActivitieMainItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto activity = GetItemData<OperatingData>();
    if (!activity) return;
    // CheckState reads the hot mark from strParams, so they have to be filled before it is called.
    strParams = OperatingView::ClientParams(*activity);
    OperatingView::LoadPicture(iconTex, OperatingView::ParamAt(strParams, kEventPictureParam));
    plaf::SetActive(redDot, activity->hasShortHot);
    plaf::SetText(nameLbl, activity->Proto().strName);
    CheckState();
}

void zov_WonderfulActivitieMainItemSlot::CheckState() {
    auto activity = GetItemData<OperatingData>();
    if (!activity) return;
    const OperatingActivity& p = activity->Proto();
    const int64_t now = AppTime::RealServerTime();
    std::string sprite;
    // A text id of 0 stands for no mark: a running event that is not hot matches no branch, so its
    // mark is hidden and its label emptied.
    uint32_t text = 0;
    if (p.nShowStartTime < now && now < p.nPlayStartTime) {
        sprite = "mark_green";
        text = kEventComingText;
    } else if (p.nPlayStartTime < now && now < p.nPlayEndTime && OperatingView::ParamAt(strParams, kEventHotParam) == "1") {
        sprite = "mark_red";
        text = kEventRunningText;
    } else if (p.nPlayEndTime < now) {
        sprite = "mark_grey";
        text = kEventEndedText;
    }
    if (plaf::Sprite* mark = markIcon.Get()) mark->GetGameObject()->SetActive(text != 0);
    if (text != 0) OperatingView::ShowSprite(markIcon, sprite);
    plaf::SetText(stateLbl, text != 0 ? DataManager::GetText4UI(text) : std::string());
}
