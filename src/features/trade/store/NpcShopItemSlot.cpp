/*
 * Draws one goods cell from the stShopItem bound to it. The redraw builds temporary items from the
 * goods' type id to learn class, quality and prototype, fills the cell's own widgets from them,
 * and passes the goods on to DrawOffer for the remaining marks.
 */
#include "features/trade/store/NpcShopItemSlot.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/stShopItem.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextAddLevel = 12307;
constexpr const char* kTimes = "\xC3\x97";

} // namespace

void NpcShopItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<stShopItem>();
    const stShopItem* goods = m_itemData.get();
    if (!goods) return;

    std::string name = DataManager::GetItemName(goods->m_itemId);
    // A goods id that makes no item keeps the plain name and skips the name colour and the
    // picture.
    if (const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(goods->m_itemId, 0)) {
        const auto kind = static_cast<ItemClass>(item->GetItemClass());
        const auto& levels = goods->m_strengthenAndAddLevel;
        // Both level entries are read, so a list with fewer than two keeps the plain name; levels
        // 7 and 3 give the name, +7, the add-level text, then 3.
        if ((kind == ItemClass::Equip || kind == ItemClass::Wing) && levels.size() > 1)
            name = StringBuilderManager::Format("{0}+{1}{2}{3}", name, levels[0], DataManager::GetText4UI(kTextAddLevel), levels[1]);
        DataManager::SetItemQualityLabelColor(m_itemName.Get(), item->GetQuality());
        if (const ItemPrototype* proto = item->GetItemProto())
            wupa_PracticePrizeSlot::ShowModelOrIcon(mIcon3DModel.Get(), m_prizeIcon.Get(), *item, *proto);
    }
    plaf::SetText(m_itemName, name);
    plaf::SetText(m_prizeCount, goods->m_sellCountOneGroup != 0 ? DataManager::FormatNum2Str(goods->m_sellCountOneGroup, 1) : "");
    if (plaf::Sprite* quality = m_quality.Get())
        if (const std::shared_ptr<Item> one = Item::FakeFromItemTypeID(goods->m_itemId, 1)) {
            one->GetItemQualityIconSprite(*quality);
            quality->MakePixelPerfect();
        }
    const ItemPrototype* row = DataManager::GetItemPrototype(goods->m_itemId);
    // A hero exactly at the required level is not shaded, nor is a goods without a prototype row.
    plaf::SetActive(m_disableBg, row && Hero::Instance().GetLevel() < static_cast<int32_t>(row->itemReqLevel));
    DrawOffer(*goods, false);
    plaf::SetText(m_numGroup, kTimes + std::to_string(goods->m_sellCountOneGroup));
}
