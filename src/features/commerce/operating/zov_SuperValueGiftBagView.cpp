/*
 * Shows the bags of one period at a time, with their purchases and claims, and the chest beside
 * them. Opening the page stores the activity key and asks the server for the detail; the refresh
 * event then reloads activity, user data, tabs, rows and chest in that order. Choosing a tab
 * changes the period and rebuilds the rows from the data already held. A bag's position in the
 * activity's full reward list is its identity throughout: in the user data, the save bits, the
 * picture parameters and the requests.
 */
#include "features/commerce/operating/zov_SuperValueGiftBagView.h"

#include <algorithm>

#include "app/AppTime.h"
#include "app/CoroutineMgr.h"
#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

// The chest takes bit 63 of save word 1 and is claimed under the same index. Bags use their list
// position as bit, so position 63 has to stay free of bags.
constexpr uint32_t kChestIndex = 63;
constexpr uint32_t kGiftBagContentsText = 8015, kGiftBagChanceText = 8016, kGiftBagTimesText = 8017, kGiftBagCountDownText = 8018;
constexpr uint32_t kGiftBagSoldOutText = 8033;
// These names also carry state: CheckTween compares the icon's current sprite with the closed one
// to decide whether it turns.
constexpr const char* kChestClosed = "baoxiang_libao_1";
constexpr const char* kChestOpened = "baoxiang_libao_2";
constexpr const char* kGiftBagCountDownName = "count down";

} // namespace

// --- zov_SuperValueGiftBagView ---

void zov_SuperValueGiftBagView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* tabs = nTypeGrid.Get()) {
        tabs->AutoSelect(true);
        tabs->SelectIndex(0);
        tabs->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectTypeSlot(cell); };
    }
}

void zov_SuperValueGiftBagView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // The key and the parameters come from this call, so the picture and the detail request have
    // to follow it. When it fails, nothing is loaded or requested.
    if (!OperatingView::OpenActivity(p, uniqueKey, strParams)) return;
    InitViewData();
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

// Parameter 4 is the page background; the entries from 5 on belong to the bags, two for each.
void zov_SuperValueGiftBagView::InitViewData() { OperatingView::LoadPicture(bgTex, OperatingView::ParamAt(strParams, 4)); }

void zov_SuperValueGiftBagView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    // The order matters: the tabs and rows need the activity, the rows also need the purchases,
    // and CheckTween reads the sprite that CheckState has just set.
    GetAcivityData();
    GetUseData();
    GetRewardTypeData();
    GetRewardCount();
    GetItemData();
    CheckState();
    CheckTween();
}

void zov_SuperValueGiftBagView::GetAcivityData() {
    operatingData = OperatingState::Shared(uniqueKey);
    m_actvtParams = operatingData ? operatingData->Params<OperatingSuperValueGiftBag>() : nullptr;
}

// Pairs {bag, purchases} until the text ends or a "|" starts the pairs {bag, chosen index}.
void zov_SuperValueGiftBagView::GetUseData() {
    // Both maps are emptied before the early return, so missing user data counts as no purchases
    // instead of leaving old ones.
    userData.joinCounts.clear();
    userData.selectIndexs.clear();
    if (!operatingData || operatingData->userData.empty()) return;
    TextUnpacker text(operatingData->userData);
    auto* part = &userData.joinCounts;
    while (!text.IsEmpty()) {
        // For example, the pairs 0,2 and 3,1, then "|", then 0,4 give joinCounts {0:2, 3:1} and
        // selectIndexs {0:4}. The mark is looked for just in the first part; after the switch the
        // text is read as pairs to its end.
        if (part == &userData.joinCounts && text.IsAnchor(u'|')) {
            part = &userData.selectIndexs;
            continue;
        }
        const int32_t before = text.m_pos;
        const uint8_t bag = text.UnpackByte();
        const uint8_t value = text.UnpackByte();
        if (text.m_pos == before) break;  // nothing readable is left
        (*part)[bag] = value;
    }
}

// A bag waits to be opened when its bit is set in save word 0 and clear in word 1. One such bag is
// enough to mark the tab of its period.
bool zov_SuperValueGiftBagView::CheckRewardTypeRedDot(uint32_t period) const {
    if (!operatingData || !operatingData->isJoin || !m_actvtParams) return false;
    for (size_t k = 0; k < m_actvtParams->rewardDataList.size(); ++k) {
        const auto bit = static_cast<uint32_t>(k);
        if (m_actvtParams->rewardDataList[k].cycleType == period && operatingData->SaveDataBit(0, bit) &&
            !operatingData->SaveDataBit(1, bit))
            return true;
    }
    return false;
}

void zov_SuperValueGiftBagView::GetRewardTypeData() {
    if (!m_actvtParams) return;
    rewardTypeDic.clear();
    std::vector<std::shared_ptr<CodeShare::UITypeData>> tabs;
    for (const auto& bag : m_actvtParams->rewardDataList) {
        // The map serves as a set: emplace reports false for a period already seen, so several
        // bags of one period share a single tab.
        if (!rewardTypeDic.emplace(bag.cycleType, bag.cycleType).second) continue;
        auto tab = std::make_shared<CodeShare::UITypeData>();
        tab->TypeId = bag.cycleType;
        tab->showRedDot = CheckRewardTypeRedDot(bag.cycleType);
        tabs.push_back(tab);
    }
    // Descending order puts day (2) first, then week (1) and month (0). Bags with the periods 0,
    // 2, 2, 1 thus give the tabs 2, 1, 0.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a->TypeId > b->TypeId; });
    rewardTypeList.assign(tabs.begin(), tabs.end());
    if (CodeShare::UIItemGrid* grid = nTypeGrid.Get()) grid->DataProvider(&rewardTypeList);
}

void zov_SuperValueGiftBagView::GetRewardCount() {
    // Reset before counting, because this runs again on every detail refresh and would otherwise
    // add up. A period other than the three is not counted.
    dayRewardCount = weekRewardCount = monthRewardount = 0;
    if (!m_actvtParams) return;
    for (const auto& bag : m_actvtParams->rewardDataList) {
        if (bag.cycleType == kMonth) ++monthRewardount;
        else if (bag.cycleType == kWeek) ++weekRewardCount;
        else if (bag.cycleType == kDay) ++dayRewardCount;
    }
}

void zov_SuperValueGiftBagView::OnSelectTypeSlot(CodeShare::UIItemSlot* cell) {
    auto tab = cell ? cell->GetItemData<CodeShare::UITypeData>() : nullptr;
    // Without tab data the period chosen before stays in force and the rows are left alone.
    if (!tab) return;
    typeData = tab;
    giftBagType = tab->TypeId;
    GetItemData();
}

void zov_SuperValueGiftBagView::GetItemData() {
    // Returns before the list is cleared, so the present rows stay when the activity is not
    // available.
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const bool joined = operatingData->isJoin;
    for (size_t k = 0; k < m_actvtParams->rewardDataList.size(); ++k) {
        const auto& bag = m_actvtParams->rewardDataList[k];
        if (bag.cycleType != giftBagType) continue;
        const auto bit = static_cast<uint32_t>(k);
        auto row = std::make_shared<SuperValueGiftBagData>();
        row->uniqueKey = uniqueKey;
        // This is the position in the full list, not in the filtered tab: if the third bag is the
        // first row of its tab, it still has index 2. Save bits, purchase counts and requests
        // depend on that.
        row->rewardIndex = bit;
        row->cycleType = bag.cycleType;
        row->chequeInfo = bag.chequeInfo;
        row->mustItems = bag.mustItems.ToVector();
        row->extraItems = bag.extraItems.ToVector();
        row->rewardDes = DataManager::GetText4UI(bag.extraWeights.empty() ? kGiftBagContentsText : kGiftBagChanceText);
        // Bag 0 takes the parameters 5 and 6, bag 2 takes 9 and 10. Skipped bags of other periods
        // still use up their pair.
        row->bgName = OperatingView::ParamAt(strParams, 5 + 2 * k);
        row->titleName = OperatingView::ParamAt(strParams, 6 + 2 * k);
        row->surplusCount = bag.joinCount;
        if (joined) {
            auto it = userData.joinCounts.find(static_cast<uint8_t>(k));
            // The comparison keeps the unsigned subtraction from wrapping: a limit of 3 with 1
            // purchase leaves 2, with 4 purchases it leaves 0. A bag without an entry keeps the
            // full limit set above.
            if (it != userData.joinCounts.end()) row->surplusCount = it->second < bag.joinCount ? bag.joinCount - it->second : 0;
            // The second test has to come last: an opened bag may have both bits set, and Received
            // must win over Available.
            if (operatingData->SaveDataBit(0, bit)) row->state = OpratingRewardState::Available;
            if (operatingData->SaveDataBit(1, bit)) row->state = OpratingRewardState::Received;
        }
        // A sold-out bag with nothing to open is shown as received, which hides its buy button. A
        // bought bag still waiting to be opened keeps Available even with 0 left.
        if (row->surplusCount == 0 && row->state == OpratingRewardState::None) row->state = OpratingRewardState::Received;
        itemList.push_back(row);
    }
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) {
        grid->DataProvider(&itemList);
        grid->ResetScrollViewPosition();
    }
}

void zov_SuperValueGiftBagView::CheckState() {
    // Without an activity, or before the player has joined, the chest counts as unclaimed: closed
    // sprite and red dot.
    const bool claimed = operatingData && operatingData->isJoin && operatingData->SaveDataBit(1, kChestIndex);
    OperatingView::ShowSprite(rewardIcon, claimed ? kChestOpened : kChestClosed);
    plaf::SetActive(rewardRedDot, !claimed);
}

void zov_SuperValueGiftBagView::CheckTween() {
    plaf::Sprite* icon = rewardIcon.Get();
    plaf::TweenRotation* tween = rewardTween.Get();
    if (!icon || !tween) return;
    const bool turning = icon->spriteName == kChestClosed;
    tween->SetEnabled(turning);
    // Stopping the tween could leave the icon at a slanted angle, so the opened chest is set
    // upright again.
    if (!turning) icon->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void zov_SuperValueGiftBagView::OnClickGetDailyReward() {
    // A set chest bit stops a second request. With empty save data the claim is sent and the
    // answer is up to the server.
    if (operatingData && !operatingData->saveData.empty() && operatingData->SaveDataBit(1, kChestIndex)) return;
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetReward(uniqueKey, kChestIndex);
}

bool zov_SuperValueGiftBagView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGetDailyReward") OnClickGetDailyReward();
    else if (message == "OnClickClose" && !GetParentTable()) Close();
    else return false;
    return true;
}

// --- zov_SuperValueGiftBagItemSlot ---

void zov_SuperValueGiftBagItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto row = GetItemData<SuperValueGiftBagData>();
    if (!row) return;
    OperatingView::LoadPicture(bgTex, row->bgName);
    plaf::SetText(titleName, row->titleName);
    plaf::SetText(rewardDes, row->rewardDes);
    plaf::SetText(times, DataManager::GetText4UI(kGiftBagTimesText, {FormatArg(row->surplusCount)}));
    // Has to run before the count-down below, which compares against endTime.
    GetEndTimes();
    OperatingView::ShowItems(row->extraItems, extraList, extraGrid);
    OperatingView::ShowItems(row->mustItems, itemList, nGrid);
    OperatingView::ShowPrice(row->chequeInfo, moneyIcon, moneyLbl, rmbLbl);
    CheckState();
    // The slot may be reset with another row while its timer still runs. The old timer is stopped
    // first, and the text is written at once instead of a second later.
    CoroutineMgr::StopCoroutine(this, kGiftBagCountDownName);
    RefreshCountDown();
    if (endTime >= AppTime::RealServerTime())
        CoroutineMgr::InvokeRepeating(this, kGiftBagCountDownName, [this] { RefreshCountDown(); }, 1.0f);
}

void zov_SuperValueGiftBagItemSlot::GetEndTimes() {
    auto row = GetItemData<SuperValueGiftBagData>();
    const int64_t now = AppTime::RealServerTime();
    if (!row) return;
    switch (row->cycleType) {
    case zov_SuperValueGiftBagView::kMonth: endTime = PlafHelper::GetMonthEndTimes(now); break;
    case zov_SuperValueGiftBagView::kWeek: endTime = PlafHelper::GetWeekEndTimes(now); break;
    case zov_SuperValueGiftBagView::kDay: endTime = PlafHelper::GetDayEndTimes(now); break;
    // An unknown period gets 0, which lies before the present time, so the label stays empty and
    // no timer starts.
    default: endTime = 0; break;
    }
}

void zov_SuperValueGiftBagItemSlot::CheckState() {
    auto row = GetItemData<SuperValueGiftBagData>();
    // A missing row is treated as None, which leaves the buy button as the active one of the
    // three.
    const OpratingRewardState state = row ? row->state : OpratingRewardState::None;
    plaf::SetActive(buyBtn, state == OpratingRewardState::None);
    plaf::SetActive(getBtn, state == OpratingRewardState::Available);
    plaf::SetActive(got, state == OpratingRewardState::Received);
}

void zov_SuperValueGiftBagItemSlot::RefreshCountDown() {
    const int64_t now = AppTime::RealServerTime();
    // The end moment itself still counts as running: with an end of 1000, 998 shows 2 left, 1000
    // shows 0, and 1001 empties the label and stops the timer. OnReset uses the same limit when it
    // decides whether to start one.
    if (endTime < now) {
        plaf::SetText(countDown, "");
        CoroutineMgr::StopCoroutine(this, kGiftBagCountDownName);
        return;
    }
    plaf::SetText(countDown, DataManager::GetText4UI(kGiftBagCountDownText, {FormatArg(GameTools::GetRemainTimeByTimeStamp(endTime - now, 1))}));
}

void zov_SuperValueGiftBagItemSlot::OnClickBuy() {
    auto row = GetItemData<SuperValueGiftBagData>();
    if (!row) return;
    // Checked on the row, so a click on a sold-out bag ends in a prompt and no purchase is
    // started.
    if (row->surplusCount == 0) {
        OperatingView::Prompt(kGiftBagSoldOutText);
        return;
    }
    OperatingView::BuyEntry(row->chequeInfo, row->uniqueKey, row->rewardIndex);
}

void zov_SuperValueGiftBagItemSlot::OnClickGetReward() {
    auto row = GetItemData<SuperValueGiftBagData>();
    // The last argument is the number of reward entries, fixed and extra together: 3 fixed and 2
    // extra give 5.
    if (row) OperatingView::ClaimEntry(row->uniqueKey, row->rewardIndex, row->mustItems.size() + row->extraItems.size());
}

bool zov_SuperValueGiftBagItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickBuy") OnClickBuy();
    else if (message == "OnClickGetReward") OnClickGetReward();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// --- zov_SuperValueGiftBagTypeItemSlot ---

void zov_SuperValueGiftBagTypeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto tab = GetItemData<CodeShare::UITypeData>();
    if (!tab) return;
    plaf::SetText(nameLbl, GetTypeName(tab->TypeId));
    plaf::SetActive(redDot, tab->showRedDot);
}

std::string zov_SuperValueGiftBagTypeItemSlot::GetTypeName(uint32_t id) {
    switch (id) {
    // The text ids run against the period values: month 0 is 8012, week 1 is 8011 and day 2 is
    // 8010. An unknown period yields an empty name.
    case zov_SuperValueGiftBagView::kMonth: return DataManager::GetText4UI(8012u);
    case zov_SuperValueGiftBagView::kWeek: return DataManager::GetText4UI(8011u);
    case zov_SuperValueGiftBagView::kDay: return DataManager::GetText4UI(8010u);
    default: return {};
    }
}
