#include "features/trade/store/GoodsDetailText.h"

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/trade/store/stShopItem.h"

namespace {
constexpr uint32_t kStackWithoutLimit = 999;
} // namespace

uint32_t GoodsDetailText::StackOf(uint32_t itemId) {
    const ItemPrototype* proto = DataManager::GetItemPrototype(itemId);
    return proto && proto->itemStack != 0 ? proto->itemStack : kStackWithoutLimit;
}

std::string GoodsDetailText::CheckStr(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return std::string(text);
}

bool GoodsDetailText::SetProperty(const stShopItem& entry) {
    m_item = Item::FakeFromItemTypeID(entry.m_itemId, 0);
    m_itemProp = m_item ? m_item->GetItemProp().get() : nullptr;
    m_itemProto = m_item ? m_item->GetItemProto() : nullptr;
    m_equipProto = m_itemProto ? DBMgr::Instance().tblItemEquipPrototype->GetEntry(m_itemProto->itemTypeID) : nullptr;
    return m_item != nullptr;
}

std::string GoodsDetailText::Build(const stShopItem& entry) const {
    std::string text = DataManager::GetItemDesc(entry.m_itemId);
    if (mWindow == Window::BuyView && m_item) {
        // The text is a format of the remaining uses; one with other placeholders stays plain.
        text = StringBuilderManager::FormatArgsOrKeep(text, {FormatArg(m_item->GetItemConsumableCount())}, "goods detail");
    }
    return text;
}
