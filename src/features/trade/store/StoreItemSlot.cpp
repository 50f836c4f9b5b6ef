#include "features/trade/store/StoreItemSlot.h"

#include <vector>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/stShopItem.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kBindGold = 12;
constexpr uint32_t kFirstItemCost = 100;

template <class W> void Show(const plaf::Ref<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

} // namespace

void wupa_StoreItemSlot::OnCreated() {
    UIItemSlot::OnCreated();
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { OnEventHandler(e); });
}

void wupa_StoreItemSlot::OnDestroyed() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    UIItemSlot::OnDestroyed();
}

void wupa_StoreItemSlot::OnEventHandler(const MPEventArgs& e) {
    if (e.Type == MPETypes::RefreshShopItemData) Dirty(false);
}

std::string wupa_StoreItemSlot::BreakPrice(uint32_t price) {
    const std::string text = std::to_string(price);
    return text.size() > 8 ? text.substr(0, 8) + "\n" + text.substr(8) : text;
}

void wupa_StoreItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<stShopItem>();
    const stShopItem* goods = m_itemData.get();
    if (!goods) return;

    if (plaf::Label* name = m_itemName.Get()) {
        name->SetText(DataManager::GetItemName(goods->m_itemId));
        if (const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(goods->m_itemId, 1))
            name->color = Item::GetItemQualityTextColor(item->GetQuality());
    }
    if (wupa_PracticePrizeSlot* prize = m_showItem.Get()) {
        prize->nIndex = 0;
        prize->SetItemData(std::make_shared<PracticePrize>(goods->m_itemId, goods->m_sellCountOneGroup, false));
        prize->Dirty(true);
    }
    DataManager::SetChequeOrItemIcon(goods->m_costType, moneyIcon1.Get(), false);
    DataManager::SetChequeOrItemIcon(goods->m_costType, moneyIcon2.Get(), false);
    Show(mlock, goods->m_costType == kBindGold);

    if (goods->m_costType >= kFirstItemCost) {
        plaf::SetText(m_originalCost, BreakPrice(goods->m_originalCost));
        plaf::SetText(m_nowCost, BreakPrice(goods->m_nowCost));
    } else {
        plaf::SetText(m_originalCost, std::to_string(goods->m_originalCost));
    }
    const std::vector<std::string> counts = goods->GetSellCountStr();
    plaf::SetText(m_leftCountDes, counts[0]);
    plaf::SetText(m_leftCount, counts[1]);
    plaf::SetActive(m_onSellObj, goods->m_nowCost != goods->m_originalCost);

    const Hero& hero = Hero::Instance();
    const bool levelLow = hero.GetLevel() < static_cast<int32_t>(goods->m_levelReq);
    const auto [key, value] = goods->m_reputationReq;
    const bool currencyOk = key == 0 || hero.GetIsMoneyEnough(key, value);
    Show(m_lvReq, levelLow || !currencyOk);
    Show(m_lblSellOut, goods->m_shopStock.m_leftStock() == 0 && !levelLow && currencyOk);
    if (levelLow && currencyOk) plaf::SetText(m_lvReq, DataManager::GetText4UI(2307u, {goods->m_levelReq}));
}

bool wupa_StoreItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickCantBuy") {
        OnClickCantBuy();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
