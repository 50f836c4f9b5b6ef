/*
 * Runs two charge-reward forms. The first shows one tab per reward day and counts down to a day
 * not yet reached; the second lists tiers by the amount charged. Both ask for the activity's
 * detail in SetupArg and fill their lists when a detail event arrives. In the first form, tab
 * choice, countdown and claim all work on currData, and CheckRewardState and CheckCountDown call
 * each other until the state is no longer None. The second form leaves building, sorting and
 * claiming its tiers to OperatingTiers.
 */
#include "features/commerce/operating/zov_FirstChargeForm.h"

#include <any>

#include "app/AppTime.h"
#include "app/CoroutineMgr.h"
#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr uint32_t kRechargeTab = 1003;
constexpr uint32_t kFirstDayNameText = 8000, kFirstChargeCountDownText = 8071;
constexpr uint32_t kRechargeTotalText = 8005, kTierReqText = 8003, kTierMissingText = 8004, kTierReachedText = 8008;
// Parameters 2 to 6 dress the form itself in RefreshViewInfo; this one goes to each row.
constexpr size_t kRebateRowBgParam = 7;
constexpr const char* kFirstChargeCountDownName = "first charge count down";
constexpr int64_t kSecondsPerDay = 86400;

} // namespace

namespace OperatingCharge {

void OnClicToRecharge() {
    // std::any keeps the exact type, here uint32_t, so the receiving form has to cast to that same
    // type.
    CodeShare::PushMainForm("zov_GiftBagSetMealForm", std::make_shared<CodeShare::FormParamter>(std::any(kRechargeTab)));
}

} // namespace OperatingCharge

// --- zov_FirstChargeForm ---

void zov_FirstChargeForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* tabs = typeGrid.Get()) {
        // The select callback is set in OnOpen and the days come later still, so GetTypeData calls
        // OnSelectType itself once there is something to show.
        tabs->AutoSelect(true);
        tabs->SelectIndex(0);
    }
    if (plaf::Sprite* s = titleSpr.Get()) s->MakePixelPerfect();
    if (plaf::Sprite* s = desSpr.Get()) s->MakePixelPerfect();
}

void zov_FirstChargeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    uniqueKey = OperatingView::KeyOf(p);
    // The form fills itself from the detail event that follows; until then there are no tabs to
    // show.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

void zov_FirstChargeForm::OnOpen() {
    TableForm::OnOpen();
    if (CodeShare::UIItemGrid* tabs = typeGrid.Get()) tabs->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectType(cell); };
}

void zov_FirstChargeForm::OnClose() {
    CoroutineMgr::StopCoroutine(this, kFirstChargeCountDownName);
    TableForm::OnClose();
}

void zov_FirstChargeForm::OnDestroyed() {
    // Stopped here as well as in OnClose, because the tick captures this and must not outlive the
    // form.
    CoroutineMgr::StopCoroutine(this, kFirstChargeCountDownName);
    TableForm::OnDestroyed();
}

void zov_FirstChargeForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    // The default look comes first: if the activity or its parameters are missing, GetTypeData
    // returns early and the form is left with just the recharge button. The event's key is not
    // looked at, so a detail of another activity also makes the form read its own again.
    InitView();
    GetAcivityData();
    GetTypeData();
}

void zov_FirstChargeForm::InitView() {
    plaf::SetActive(getBtnObj, false);
    plaf::SetActive(gotObj, false);
    plaf::SetActive(countDown, false);
    plaf::SetActive(goBtnObj, true);
}

void zov_FirstChargeForm::GetAcivityData() {
    operatingData = OperatingState::Shared(uniqueKey);
    m_actvtParams = operatingData ? operatingData->Params<OperatingFirstCharge>() : nullptr;
}

void zov_FirstChargeForm::GetTypeData() {
    if (!m_actvtParams || !operatingData) return;
    typeList.clear();
    const OperatingData& activity = *operatingData;
    // The days are counted from saved value 1, which means something only after joining.
    const int32_t days = activity.isJoin ? PlafHelper::CheckSpendDays(activity.SaveDataAt(1)) : 0;
    const auto& rewards = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < rewards.size(); ++i) {
        auto day = std::make_shared<FirstChargeData>();
        day->dayReq = rewards[i].dayReq;
        day->rewardItems = rewards[i].rewardItems.ToVector();
        // A negative count is ruled out before the cast, which would make it pass every
        // requirement. With 2 days counted, the rewards for days 1 and 2 are reached and day 3
        // keeps its initial state.
        if (activity.isJoin && days >= 0 && static_cast<uint32_t>(days) >= day->dayReq)
            day->state = activity.SaveDataBit(2, static_cast<uint32_t>(i)) ? OpratingRewardState::Received
                                                                            : OpratingRewardState::Available;
        typeList.push_back(day);
    }
    CodeShare::UIItemGrid* tabs = typeGrid.Get();
    if (!tabs) return;
    tabs->DataProvider(&typeList);
    // The current tab's day again (the list keeps its selection).
    const int selected = tabs->SelectIndex();
    // The kept selection may be -1 or lie beyond a list that has become shorter. Passing null then
    // clears currData, so no claim can go out for a day that is gone.
    OnSelectType(selected >= 0 && static_cast<size_t>(selected) < typeList.size() ? tabs->GetUIItemSlot(selected) : nullptr);
}

void zov_FirstChargeForm::OnSelectType(CodeShare::UIItemSlot* cell) {
    // Shares the object held in typeList, so a state changed by the countdown is also what the
    // tab's cell reads on its next reset.
    currData = cell ? cell->GetItemData<FirstChargeData>() : nullptr;
    if (!currData) return;
    GetRewardData();
    CheckRewardState();
}

void zov_FirstChargeForm::GetRewardData() {
    // Fills itemList, whose size OnClickGetReward passes on with the claim.
    if (currData) OperatingView::ShowItems(currData->rewardItems, itemList, nGrid);
}

void zov_FirstChargeForm::CheckRewardState() {
    // The timer of the tab shown before is stopped first; it is started again below only if this
    // day is still to come.
    CoroutineMgr::StopCoroutine(this, kFirstChargeCountDownName);
    const bool joined = operatingData && operatingData->isJoin;
    // The recharge button and the claim side exclude each other: before joining, the method ends
    // here with the button shown.
    plaf::SetActive(goBtnObj, !joined);
    plaf::SetActive(countDown, false);
    if (!joined || !currData) return;
    plaf::SetActive(getBtnObj, currData->state == OpratingRewardState::Available);
    plaf::SetActive(gotObj, currData->state == OpratingRewardState::Received);
    // Available and Received need no countdown, and this return is also what ends the mutual calls
    // with CheckCountDown.
    if (currData->state != OpratingRewardState::None) return;
    plaf::SetActive(countDown, true);
    // Called directly so that the label has its text at once and not after the first second. The
    // call may set the state to Available and run this method again from within.
    CheckCountDown();
    // The tick may have found the day already come.
    if (currData && currData->state == OpratingRewardState::None)
        CoroutineMgr::InvokeRepeating(this, kFirstChargeCountDownName, [this] { CheckCountDown(); }, 1.0f);
}

void zov_FirstChargeForm::CheckCountDown() {
    if (!currData || !operatingData) return;
    const OperatingData& activity = *operatingData;
    const int64_t days = PlafHelper::CheckSpendDays(activity.SaveDataAt(1));
    const uint32_t dayReq = currData->dayReq;
    // Days count from 1 and bits from 0, so day 3 has bit 2; the test for day 0 keeps the
    // subtraction from going below zero.
    const bool claimed = dayReq >= 1 && activity.SaveDataBit(2, dayReq - 1);
    if (activity.isJoin && days < static_cast<int64_t>(dayReq) && !claimed) {
        const int64_t now = AppTime::RealServerTime();
        // The end of today less one day gives today's start, the point from which whole days are
        // added.
        const int64_t todayStart = PlafHelper::GetDayEndTimes(now) - kSecondsPerDay;
        // For day 3 with 1 day counted at 10:00, two days from today's start less the 36000
        // seconds already gone leave 136800 seconds, or 38 hours.
        const int64_t left = todayStart + (static_cast<int64_t>(dayReq) - days) * kSecondsPerDay - now;
        plaf::SetText(countDown, DataManager::GetText4UI(kFirstChargeCountDownText, {GameTools::GetRemainTimeByTimeStamp(left, 1)}));
        return;
    }
    // When the day comes while the form is open, the state changes here without a new detail, and
    // CheckRewardState stops the timer and shows the claim button.
    currData->state = OpratingRewardState::Available;
    CheckRewardState();
}

void zov_FirstChargeForm::OnClickGetReward() {
    // The claim index is one below the day, so day 3 claims entry 2; day 0 has no entry and is
    // turned away.
    if (!currData || currData->dayReq == 0) return;
    OperatingView::ClaimEntry(uniqueKey, currData->dayReq - 1, itemList.size());
}

void zov_FirstChargeForm::OnClickClose() { SafeClose(); }

bool zov_FirstChargeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGetReward") OnClickGetReward();
    else if (message == "OnClicToRecharge") OperatingCharge::OnClicToRecharge();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

// --- zov_FirstChargeTypeItemSlot ---

void zov_FirstChargeTypeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto day = GetItemData<FirstChargeData>();
    if (!day) return;
    // Indices 0 to 2 give texts 8000 to 8002. The bound matters because 8003 is already the tier
    // text kTierReqText, so a fourth tab gets an empty name.
    plaf::SetText(nameLbl, nIndex >= 0 && nIndex <= 2 ? DataManager::GetText4UI(kFirstDayNameText + nIndex) : std::string());
    plaf::SetActive(got, day->state == OpratingRewardState::Received);
    plaf::SetActive(redDot, day->state == OpratingRewardState::Available);
}

void zov_FirstChargeTypeItemSlot::OnSelected() {
    UIItemSlot::OnSelected();
    // The channels are written as 0 to 255 and divided down to the 0 to 1 range of UiColor;
    // UnSelected sets the resting colour the same way.
    if (plaf::Label* l = nameLbl.Get()) l->color = plaf::UiColor{255 / 255.0f, 243 / 255.0f, 189 / 255.0f, 1};
}

void zov_FirstChargeTypeItemSlot::UnSelected() {
    UIItemSlot::UnSelected();
    if (plaf::Label* l = nameLbl.Get()) l->color = plaf::UiColor{206 / 255.0f, 204 / 255.0f, 192 / 255.0f, 1};
}

// --- zov_RebateChargeForm ---

void zov_RebateChargeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    uniqueKey = OperatingView::KeyOf(p);
    // Sent before OpenActivity is tried, so the detail is requested even if the pictures cannot be
    // set up.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
    if (!OperatingView::OpenActivity(p, uniqueKey, strParams)) return;
    // Needs strParams from OpenActivity. The pictures do not depend on the detail, so they are set
    // before it arrives.
    RefreshViewInfo();
}

void zov_RebateChargeForm::RefreshViewInfo() {
    OperatingView::LoadPicture(bgTex, OperatingView::ParamAt(strParams, 2));
    OperatingView::ShowSprite(titleIcon, OperatingView::ParamAt(strParams, 3), true);
    OperatingView::LoadPicture(desTex, OperatingView::ParamAt(strParams, 4));
    OperatingView::LoadPicture(roleTex, OperatingView::ParamAt(strParams, 5));
    OperatingView::ShowSprite(closeBtnIcon, OperatingView::ParamAt(strParams, 6));
}

void zov_RebateChargeForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    // GetRewardData works on the record and parameters set here, so the order matters.
    GetAcivityData();
    GetRewardData();
}

void zov_RebateChargeForm::GetAcivityData() {
    operatingData = OperatingState::Shared(uniqueKey);
    // Cleared before the null check, so that GetRewardData builds no rows from the parameters of a
    // record that is gone.
    m_actvtParams = nullptr;
    if (!operatingData) return;
    // Saved value 0 is the amount charged in hundredths: 12000 is shown as 120.
    plaf::SetText(rechargeNum, DataManager::GetText4UI(kRechargeTotalText, {FormatArg(operatingData->SaveDataAt(0) / 100)}));
    m_actvtParams = operatingData->Params<OperatingRebateCharge>();
}

void zov_RebateChargeForm::GetRewardData() {
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const OperatingData& activity = *operatingData;
    const auto& tiers = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < tiers.size(); ++i) {
        // The row gets its tier position before the sort, so its place on screen does not change
        // which tier it stands for.
        auto row = OperatingTiers::ChargeTier(activity, uniqueKey, i, tiers[i]);
        row->bgName = OperatingView::ParamAt(strParams, kRebateRowBgParam);
        itemList.push_back(row);
    }
    // Sorted before the grid receives the list, so the cells are filled in the final order.
    OperatingTiers::Sort(itemList);
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->DataProvider(&itemList);
}

void zov_RebateChargeForm::OnClickClose() { SafeClose(); }

bool zov_RebateChargeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

// --- zov_RebateChargeItemSlot ---

void zov_RebateChargeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto row = UIItemSlot::GetItemData<RebateChargeData>();
    if (!row) return;
    plaf::SetText(des1, DataManager::GetText4UI(kTierReqText, {FormatArg(row->rmbReq)}));
    // Made signed to match payMoney, so the comparison and the difference stay signed. With 100
    // required and 30 paid, the text names 70 as missing.
    const int64_t req = static_cast<int64_t>(row->rmbReq);
    plaf::SetText(des2, row->payMoney < req ? DataManager::GetText4UI(kTierMissingText, {FormatArg(req - row->payMoney)})
                                            : DataManager::GetText4UI(kTierReachedText));
    CheckState();
    GetItemData();
    OperatingView::LoadPicture(bgTex, row->bgName);
}

void zov_RebateChargeItemSlot::CheckState() {
    auto row = UIItemSlot::GetItemData<RebateChargeData>();
    const OpratingRewardState state = row ? row->state : OpratingRewardState::None;
    // The three states each show one object: the recharge button, the claim button or the claimed
    // mark. Without a row all three are hidden.
    plaf::SetActive(goBtn, row && state == OpratingRewardState::None);
    plaf::SetActive(getBtn, row && state == OpratingRewardState::Available);
    plaf::SetActive(gotObj, row && state == OpratingRewardState::Received);
}

void zov_RebateChargeItemSlot::GetItemData() {
    if (auto row = UIItemSlot::GetItemData<RebateChargeData>())
        OperatingTiers::ShowRewards(*row, {allGrid, oneGrid, markGrid, tempObj}, itemList, markList);
}

void zov_RebateChargeItemSlot::OnClickGetReward() {
    if (auto row = UIItemSlot::GetItemData<RebateChargeData>()) OperatingTiers::Claim(*row, itemList);
}

bool zov_RebateChargeItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickGetReward") OnClickGetReward();
    else if (message == "OnClicToRecharge") OperatingCharge::OnClicToRecharge();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
