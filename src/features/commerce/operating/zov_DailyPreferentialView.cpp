/*
 * Shows the offers of a daily activity, lets the player buy them singly or as a package, and
 * claims their rewards and the extra one. Opening the window only sets the fixed artwork and
 * requests the detail; the refresh event then fetches the data, builds the rows and sets the
 * package controls, in that order. Purchase and claim state is read from the activity's save data:
 * slot 0 for the package, slot 1 for single purchases, slot 2 for claims. The cells work from
 * copies of these values in their rows, so a change appears after the next refresh.
 */
#include "features/commerce/operating/zov_DailyPreferentialView.h"

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/PlafHelper.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

// --- zov_DailyPreferentialView ---

void zov_DailyPreferentialView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // When the activity cannot be opened, neither artwork nor request follows.
    if (!OperatingView::OpenActivity(p, uniqueKey, strParams)) return;
    InitViewData();
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

// Fields 4 to 8 dress the window itself; the fields from 9 on belong to the offers and are read in
// GetRewardData.
void zov_DailyPreferentialView::InitViewData() {
    OperatingView::LoadPicture(bgTex, OperatingView::ParamAt(strParams, 4));
    OperatingView::LoadPicture(titleTex, OperatingView::ParamAt(strParams, 5));
    OperatingView::LoadPicture(roleTex, OperatingView::ParamAt(strParams, 6));
    OperatingView::ShowSprite(discountIcon, OperatingView::ParamAt(strParams, 7));
    plaf::SetText(btnDes, OperatingView::ParamAt(strParams, 8));
}

void zov_DailyPreferentialView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    GetAcivityData();
    GetRewardData();
    CheckState();
}

void zov_DailyPreferentialView::GetAcivityData() {
    // Data and parameter pointer are replaced together, so the pointer never stays behind from an
    // earlier data object.
    operatingData = OperatingState::Shared(uniqueKey);
    m_actvtParams = operatingData ? operatingData->Params<OperatingDailyPreferential>() : nullptr;
}

bool zov_DailyPreferentialView::PackageActive() const {
    // Slot 0 holds when the package was bought, and 0 means it was not. With dayNum 7 the package
    // still counts on day 7 and has ended on day 8.
    const int64_t bought = operatingData ? operatingData->SaveDataAt(0) : 0;
    return bought != 0 && m_actvtParams && PlafHelper::CheckSpendDays(bought) <= static_cast<int64_t>(m_actvtParams->dayNum);
}

void zov_DailyPreferentialView::GetRewardData() {
    if (!m_actvtParams || !operatingData) return;
    itemList.clear();
    const bool joined = operatingData->isJoin;
    for (size_t k = 0; k < m_actvtParams->rewardDataList.size(); ++k) {
        const auto& offer = m_actvtParams->rewardDataList[k];
        // The offer's position is its bit number in slots 1 and 2 and also the index sent when it
        // is bought or claimed.
        const auto bit = static_cast<uint32_t>(k);
        auto row = std::make_shared<DailyPreferentialData>();
        row->rewardIndex = bit;
        row->uniqueKey = uniqueKey;
        row->chequeInfo = offer.chequeInfo;
        row->rewardItems = offer.rewardItems.ToVector();
        // Each offer takes two fields, picture then title: offer 0 uses 9 and 10, offer 2 uses 13
        // and 14.
        row->bgName = OperatingView::ParamAt(strParams, 9 + 2 * k);
        row->titleName = OperatingView::ParamAt(strParams, 10 + 2 * k);
        if (joined) {
            // Once slot 0 is set, the package term alone decides; the single-purchase bit is read
            // only while slot 0 is 0.
            row->isBuy = operatingData->SaveDataAt(0) != 0 ? PackageActive() : operatingData->SaveDataBit(1, bit);
            row->isGot = operatingData->SaveDataBit(2, bit);
        }
        itemList.push_back(row);
    }
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->DataProvider(&itemList);
    OperatingView::ShowItems(m_actvtParams->extraItems, extraItemList, extraGrid);
}

void zov_DailyPreferentialView::CheckState() {
    plaf::Label* caption = btnDes.Get();
    // The button is reached as the parent of its caption, so hiding it hides the caption as well.
    plaf::GameObject* packageButton = caption ? caption->GetGameObject()->Parent() : nullptr;
    // Everything is first put in the state where the package is on sale, because the early returns
    // below leave the controls as they are here.
    if (plaf::Sprite* got = gotSpr.Get()) got->GetGameObject()->SetActive(false);
    plaf::SetActive(getBtn, false);
    plaf::SetActive(itemdes, true);
    if (packageButton) packageButton->SetActive(true);
    if (!operatingData || !operatingData->isJoin || !m_actvtParams) return;
    // Without a running package, each offer must have been bought singly. With three offers and
    // only bits 0 and 1 set, the loop returns at k = 2 and the package button stays.
    if (!PackageActive()) {
        for (size_t k = 0; k < m_actvtParams->rewardDataList.size(); ++k)
            if (!operatingData->SaveDataBit(1, static_cast<uint32_t>(k))) return;  // the package can still be bought
    }
    if (packageButton) packageButton->SetActive(false);
    plaf::SetActive(itemdes, false);
    // The extra reward shares slot 2 with the offers and uses bit 63, so offer positions have to
    // stay below that.
    const bool claimed = operatingData->SaveDataBit(2, kExtraIndex);
    plaf::SetActive(getBtn, !claimed);
    if (plaf::Sprite* got = gotSpr.Get(); got && claimed) {
        got->GetGameObject()->SetActive(true);
        got->MakePixelPerfect();
    }
}

void zov_DailyPreferentialView::OnClickBuy() {
    // The parameters are null until a refresh has delivered them, so an early click does nothing.
    if (!m_actvtParams) return;
    if (GameSession* session = GameSession::Instance()) session->SendNewOrderAndPurchase(m_actvtParams->payId);
}

void zov_DailyPreferentialView::OnClickGetReward() {
    // Index 63 names the extra reward in the request, matching its claim bit in CheckState.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetReward(uniqueKey, kExtraIndex);
}

bool zov_DailyPreferentialView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // As a page inside a parent table the window does not close itself; the close message is then
    // reported as unhandled.
    if (message == "OnClickBuy") OnClickBuy();
    else if (message == "OnClickGetReward") OnClickGetReward();
    else if (message == "OnClickClose" && !GetParentTable()) Close();
    else return false;
    return true;
}

// --- zov_DailyPreferentialItemSlot ---

void zov_DailyPreferentialItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto row = GetItemData<DailyPreferentialData>();
    if (!row) return;
    OperatingView::LoadPicture(bgTex, row->bgName);
    OperatingView::ShowSprite(titleIcon, row->titleName, true);
    OperatingView::ShowItems(row->rewardItems, itemList, nGrid);
    OperatingView::ShowPrice(row->chequeInfo, moneyIcon, moneyLbl, rmbLbl);
    CheckState();
}

void zov_DailyPreferentialItemSlot::CheckState() {
    auto row = GetItemData<DailyPreferentialData>();
    // A cell without a row hides all three controls.
    plaf::SetActive(buyBtn, row && !row->isBuy);
    plaf::SetActive(getBtn, row && row->isBuy && !row->isGot);
    plaf::SetActive(gotSpr, row && row->isGot);
}

void zov_DailyPreferentialItemSlot::OnClickBuy() {
    auto row = GetItemData<DailyPreferentialData>();
    if (!row) return;
    OperatingView::BuyEntry(row->chequeInfo, row->uniqueKey, row->rewardIndex);
}

void zov_DailyPreferentialItemSlot::OnClickGetReward() {
    auto row = GetItemData<DailyPreferentialData>();
    // The number of reward entries is passed on as the bag room needed; ClaimEntry prompts and
    // sends nothing when it is lacking.
    if (row) OperatingView::ClaimEntry(row->uniqueKey, row->rewardIndex, row->rewardItems.size());
}

bool zov_DailyPreferentialItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickBuy") OnClickBuy();
    else if (message == "OnClickGetReward") OnClickGetReward();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
