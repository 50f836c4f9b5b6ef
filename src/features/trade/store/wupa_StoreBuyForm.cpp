/*
 * Runs one purchase from the opener's BuyArg to its callback. SetupArg copies the bag and settles
 * its count limit, OnOpen closes the dialog when nothing can be bought, and OnReset loads the
 * controls. The count input then writes each change into the bag's buyCount through
 * OnValueChanged, and OnBuy reads the count from there, not from the input.
 */
#include "features/trade/store/wupa_StoreBuyForm.h"

#include <algorithm>
#include <any>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/guild/records/GangStoreRecords.h"
#include "features/items/Item.h"
#include "features/trade/store/stShopItem.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/widgets/UIShopCountInput.h"

namespace {
constexpr uint32_t kMaxChequeType = 22;
constexpr uint32_t kDialogStackMost = 99;
} // namespace

uint32_t wupa_StoreBuyForm::BuyArg::ItemIdOf(uint32_t id) {
    // Ids up to and including 22 are looked up: 22 goes through the table, 23 comes back
    // unchanged.
    return id <= kMaxChequeType ? DataManager::GetChequeItemTypeID(id) : id;
}

wupa_StoreBuyForm::BuyArg::BuyArg(const std::shared_ptr<stShopItem>& goods) {
    m_buyType = BuyArgType::NormalShop;
    m_autoSendBuy = false;
    m_boxId = goods->m_boxId;
    m_goodsId = goods->m_goodsId;
    m_itemId = ItemIdOf(goods->m_itemId);
    price = goods->m_nowCost;
    maxCount = goods->m_shopStock.m_leftStock();
    // A potion: no more than the bag still takes (the rule gives the room, which may be more).
    uint32_t room = maxCount;
    // `room` starts at the stock, so a call that leaves it alone changes nothing. With a stock of
    // 10, a room of 4 gives 4 and a room of 30 still gives 10.
    DataManager::IsCanBuyMedicineToBag(m_itemId, room);
    maxCount = std::min(maxCount, room);
    costType = goods->m_costType;
    // The lambda holds the shared pointer, so the goods entry lives as long as any copy of this
    // bag.
    m_onlyCountCallBack = [goods](uint32_t count) { goods->SendBuyItem(count); };
}

// No callback is set here: the opener must supply m_buyCallBack, or OnBuy closes the dialog
// without buying.
wupa_StoreBuyForm::BuyArg::BuyArg(const GangStoreItem& good, bool autoSendBuy) {
    m_buyType = BuyArgType::Gang;
    m_autoSendBuy = autoSendBuy;
    m_boxId = good.m_boxId;
    m_goodsId = good.m_goodsId;
    m_itemId = ItemIdOf(good.m_ItemId);
    price = good.m_itemSellPrice;
    maxCount = good.GetLeftBuyCount();
    costType = static_cast<uint32_t>(good.m_costType);
}

void wupa_StoreBuyForm::BuyArg::Complete(uint32_t most, bool zeroStackIsMost) {
    // The id has to be settled first, because the stack size below is looked up by it.
    if (m_itemId == 0 && item) m_itemId = item->GetItemTypeID();
    if (maxCount != kStackLimit) return;
    const ItemPrototype* proto = DataManager::GetItemPrototype(m_itemId);
    if (!proto) return;
    // With `most` at 99, a stack of 20 gives 20 and a stack of 200 gives 99. An item without a
    // prototype returned above and keeps kStackLimit.
    maxCount = proto->itemStack == 0 && zeroStackIsMost ? most : std::min(most, proto->itemStack);
}

void wupa_StoreBuyForm::Awake() {
    AnimationForm::Awake();
    if (CodeShare::UIShopCountInput* input = m_countInput.Get()) input->m_onValueChanged = [this] { OnValueChanged(); };
}

void wupa_StoreBuyForm::OnDestroyed() {
    AnimationForm::OnDestroyed();
    // The input's callback captures this form, so it is cleared before the form goes away.
    if (CodeShare::UIShopCountInput* input = m_countInput.Get()) input->m_onValueChanged = nullptr;
}

void wupa_StoreBuyForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    const BuyArg* arg = p ? std::any_cast<BuyArg>(&p->mArg0) : nullptr;
    if (!arg) {
        // Dropping the old bag keeps an earlier purchase from showing when the form is opened
        // without a BuyArg.
        mBuyArg.reset();
        return;
    }
    // The form works on its own copy, so the count and limit it changes do not reach the opener's
    // bag.
    mBuyArg = std::make_shared<BuyArg>(*arg);
    mBuyArg->Complete(kDialogStackMost, true);
}

void wupa_StoreBuyForm::OnOpen() {
    AnimationForm::OnOpen();
    if (!mBuyArg || mBuyArg->maxCount == 0) Close();
}

void wupa_StoreBuyForm::OnReset() {
    AnimationForm::OnReset();
    if (!mBuyArg) return;
    const ItemPrototype* proto = DataManager::GetItemPrototype(mBuyArg->m_itemId);
    if (!proto) return;
    if (CodeShare::UIShopCountInput* input = m_countInput.Get()) {
        input->costType(mBuyArg->costType);
        input->unitPrice(static_cast<uint32_t>(mBuyArg->price));
        input->maxValue(mBuyArg->maxCount);
        input->minValue(1);
    }
    DataManager::SetChequeOrItemIcon(mBuyArg->m_itemId, m_itemIcon.Get(), false);
    if (plaf::Label* name = m_itemName.Get()) {
        name->SetText(DataManager::GetItemName(mBuyArg->m_itemId));
        DataManager::SetItemQualityLabelColor(name, proto->itemQuality);
    }
    if (plaf::Sprite* quality = m_itemQuality.Get()) quality->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
    // Runs after the limits are set, so the count of 1 is applied against this item's range.
    ChangeBuyInfo();
}

void wupa_StoreBuyForm::ChangeBuyInfo() {
    if (CodeShare::UIShopCountInput* input = m_countInput.Get()) input->SetValue(1);
    if (mBuyArg) mBuyArg->buyCount = 1;
}

void wupa_StoreBuyForm::OnValueChanged() {
    CodeShare::UIShopCountInput* input = m_countInput.Get();
    if (mBuyArg && input) mBuyArg->buyCount = static_cast<uint32_t>(input->CurValue());
}

void wupa_StoreBuyForm::OnBuy() {
    if (mBuyArg && mBuyArg->buyCount != 0) {
        const BuyArg& arg = *mBuyArg;
        // Only a Gang buy passes box and goods ids; the other types use the count-only callback.
        // The dialog closes in every case, also when the count is 0 or no callback is set.
        if (arg.m_buyType == BuyArgType::Gang) {
            if (arg.m_buyCallBack) arg.m_buyCallBack(arg.m_boxId, arg.m_goodsId, arg.buyCount);
        } else if (arg.m_onlyCountCallBack) {
            arg.m_onlyCountCallBack(arg.buyCount);
        }
    }
    Close();
}

bool wupa_StoreBuyForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnBuy") OnBuy();
    else if (message == "OnCancel") OnCancel();
    else return false;
    return true;
}
