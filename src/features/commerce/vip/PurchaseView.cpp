/*
 * Fills the recharge window and handles its cells. On opening, the view binds the currency display
 * to the hero and gives the grid a freshly sorted list of offers. Each cell draws itself from its
 * Purchase row, and its buy button passes the row's id through a confirmation box to
 * OrderFlow::Buy.
 */
#include "features/commerce/vip/PurchaseView.h"

#include <algorithm>
#include <memory>

#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/vip/OrderFlow.h"
#include "features/commerce/vip/VipWindows.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"

void PurchaseView::Awake() {
    AnimationForm::Awake();
    // The pair needs its sprite and label before OnOpen binds it to the hero's currency.
    m_curMoney.m_sprite = m_curMoneyIcon;
    m_curMoney.m_label = m_curMoneyLbl;
}

CodeShare::UIItemDataList PurchaseView::Offers() {
    std::vector<const Purchase*> rows;
    for (const auto& [key, row] : DBMgr::Instance().tblPurchase->GetHashTable())
        if (row.platformID == 1) rows.push_back(&row);
    // A strict comparison of the two prices (their difference would wrap as unsigned).
    std::stable_sort(rows.begin(), rows.end(), [](const Purchase* a, const Purchase* b) { return a->buyPrice < b->buyPrice; });
    CodeShare::UIItemDataList out;
    // Each item stores a pointer to its table row, not a copy, so the rows must stay in place
    // while the list is in use.
    for (const Purchase* row : rows) out.push_back(std::make_shared<PurchaseItemData>(*row));
    return out;
}

void PurchaseView::OnOpen() {
    AnimationForm::OnOpen();
    const uint32_t currency = DataRules::GetGlobalValueValue(global_value_Id::RechargeType);
    m_curMoney.BindPairWithHeroHaveCheque2Form(static_cast<ChequeType>(currency), this, 0);
    mOffers = Offers();
    // The grid receives the address of the member, which is why the list is not a local variable.
    if (CodeShare::UIItemGrid* grid = m_grid.Get()) grid->DataProvider(&mOffers);
}

bool PurchaseView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose();
    return true;
}

void PurchaseSlot::Awake() {
    UIItemSlot::Awake();
    m_getGold.m_sprite = m_getGoldIcon;
    m_getGold.m_label = m_getGoldLbl;
}

void PurchaseSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<PurchaseItemData>();
    if (!data || !data->m_purchaseCfg) return;
    const Purchase& row = *data->m_purchaseCfg;
    // Just the first reward is drawn. The step through uint32_t keeps an amount with the top bit
    // set positive when widened to 64 bits.
    if (!row.getMoney.empty())
        m_getGold.ResetPairByItemOrCheque(row.getMoney[0].type,
                                          static_cast<int64_t>(static_cast<uint32_t>(row.getMoney[0].value)), 0);
    if (plaf::Sprite* icon = m_icon.Get()) {
        // The icon is the part before the first comma: "a,b" gives "a".
        icon->spriteName = std::string(SplitText(row.showInClient, ',')[0]);
        icon->MarkAsChanged();
    }
    plaf::SetText(m_price, row.buyPriceShow);
}

void PurchaseSlot::OnClickBuy() {
    const auto data = GetItemData<PurchaseItemData>();
    if (!data || !data->m_purchaseCfg) return;
    // The id is copied out because the confirmation may come after the cell has been given another
    // row.
    const uint32_t id = data->m_purchaseCfg->ID;
    VipWindows::Confirm(DataManager::GetText4UI(PurchaseView::kConfirmText), [id] { OrderFlow::Buy(id); });
}

bool PurchaseSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickBuy") {
        OnClickBuy();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
