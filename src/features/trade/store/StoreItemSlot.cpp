/*
 * Fills a goods cell from its stShopItem: the name in its quality colour, the nested prize cell,
 * and then the marks drawn by DrawOffer. A cell without goods data stops after the base reset.
 */
#include "features/trade/store/StoreItemSlot.h"

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/stShopItem.h"
#include "platform/ui/Widget.h"

void wupa_StoreItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<stShopItem>();
    const stShopItem* goods = m_itemData.get();
    if (!goods) return;

    if (plaf::Label* name = m_itemName.Get()) {
        name->SetText(DataManager::GetItemName(goods->m_itemId));
        // The item is built only to learn its quality, which decides the name's colour.
        if (const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(goods->m_itemId, 1))
            name->color = Item::GetItemQualityTextColor(item->GetQuality());
    }
    if (wupa_PracticePrizeSlot* prize = m_showItem.Get()) {
        prize->nIndex = 0;
        // The prize cell shows the amount sold in one group, not the remaining stock.
        prize->SetItemData(std::make_shared<PracticePrize>(goods->m_itemId, goods->m_sellCountOneGroup, false));
        prize->Dirty(true);
    }
    DrawOffer(*goods, true);
}

bool wupa_StoreItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickCantBuy") {
        OnClickCantBuy();
        return true;
    }
    // Other messages go on to the base cell, which would otherwise miss them.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
