/*
 * Turns the callbacks of the shared exchange form into trade messages and shows what the partner
 * offers. The player's own changes go out through SendTradeItemRefresh() and SendLock() as gold
 * plus item stacks, while the partner's come in through OnMPEventHandler(). The two gold fields
 * are the state that ties these paths together: they are shown, sent and tested before locking.
 * Each send is skipped when there is no GameSession.
 */
#include "features/trade/exchange/RoleTradeForm.h"

#include <vector>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/model/ItemSlotType.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/ui/RefSetters.h"
#include "ui/MessageManager.h"

namespace {

constexpr uint32_t kTradeNothingOfferedText = 9719;
constexpr uint32_t kTradeBothLockedText = 9718, kTradeConfirmText = 802, kTradeRefuseText = 800;

// Names each stack by its slot, count and slot type. Every record and its item must be set, since
// both are dereferenced without a test.
std::vector<GameSession::TradeStack> TradeStacksOf(const std::vector<std::shared_ptr<ItemDataInfo>>& records) {
    std::vector<GameSession::TradeStack> stacks;
    for (const auto& record : records)
        stacks.push_back({record->item->GetItemSlot(), record->itemCount, record->item->GetItemSlotType()});
    return stacks;
}

// A free function, so that the refusal button of the message box can end the trade without needing
// the form.
void TradeSendCancel() {
    if (GameSession* session = GameSession::Instance()) session->SendCancleTrade();
}

} // namespace

void RoleTradeForm::OnOpen() {
    // Zeroed before the base opening runs, so that whatever reads OwnGold() there gets 0 and not
    // the amount of the trade before.
    m_IntMyMoney = m_IntOtherMoney = 0;
    RoleExchangeForm::OnOpen();
}

void RoleTradeForm::OnMPEventHandler(const MPEventArgs& args) {
    RoleExchangeForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::ROLE_TRADE_LOCK_ITEM:
        // The lock message carries the partner's offer too, so the half is brought up to date
        // before the state of both sides is checked.
        OnOtherHalf(args);
        plaf::SetActive(otherConfirmTipsObj, true);
        CheckBothSidesTradeState();
        break;
    case MPETypes::ROLE_TRADE_CANCEL_LOCK_ITEM: plaf::SetActive(otherConfirmTipsObj, false); break;
    case MPETypes::TRADE_OBJECT_ITEM_REFRESH: OnOtherHalf(args); break;
    default: break;
    }
}

void RoleTradeForm::OnOtherHalf(const MPEventArgs& args) {
    m_IntOtherMoney = GoldOf<int64_t>(args);
    ShowOtherHalf(OfferOf(args), TradeGoldText(m_IntOtherMoney));
}

void RoleTradeForm::SendTradeItemRefresh() {
    // myLockItemList is read only after this call, so the message carries the half as just
    // collected.
    CollectOwnHalf();
    if (GameSession* session = GameSession::Instance()) session->SendTradeItemRefresh(m_IntMyMoney, TradeStacksOf(myLockItemList));
}

void RoleTradeForm::KeepOwnGold(int64_t gold) {
    plaf::SetText(myMoney, TradeGoldText(gold));
    m_IntMyMoney = gold;
}

bool RoleTradeForm::CanLock() {
    // One filled side is enough: with nothing offered here and 500 gold from the partner the lock
    // goes ahead.
    if (!myLockItemList.empty() || m_IntMyMoney != 0 || !otherLockItemList.empty() || m_IntOtherMoney != 0) return true;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTradeNothingOfferedText, true);
    return false;
}

void RoleTradeForm::SendLock() {
    // Unlike SendTradeItemRefresh(), this collects nothing anew and sends the list and gold as
    // they stand.
    if (GameSession* session = GameSession::Instance()) session->SendLockingTrade(m_IntMyMoney, TradeStacksOf(myLockItemList));
}

void RoleTradeForm::SendUnlock() {
    if (GameSession* session = GameSession::Instance()) session->SendCancelLockingTrade();
}

void RoleTradeForm::OnBothLocked() {
    // The box can still be open when the form is gone, so the form is looked up again at the
    // click.
    const plaf::Ref<RoleTradeForm> self(this);
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kTradeBothLockedText), DataManager::GetText4UI(kTradeConfirmText),
        [self](MessageBox*) {
            if (RoleTradeForm* form = self.Get()) form->OnClickConfirm();
        },
        DataManager::GetText4UI(kTradeRefuseText), [](MessageBox*) { TradeSendCancel(); });
}

void RoleTradeForm::OnClickConfirm() {
    if (GameSession* session = GameSession::Instance()) session->SendDetermineTrade();
}

void RoleTradeForm::OnClickClose() {
    TradeSendCancel();
    CloseWindow();
}

void RoleTradeForm::OnClickRefreshBag() {
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

void RoleTradeForm::EndForDistance() {
    TradeSendCancel();
    CloseWindow();
}
