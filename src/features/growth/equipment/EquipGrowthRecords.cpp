// The list records of the append and regenerate families.
#include "features/growth/equipment/EquipAppendData.h"
#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"

// Wings keep their addition level in a different property field from other equipment, so the item
// class picks the field. An item without properties still gets a record, at level 0.
std::shared_ptr<EquipAppendData> EquipAppendData::Of(const std::shared_ptr<Item>& item) {
    if (!item) return nullptr;
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    uint32_t level = 0;
    if (prop) level = item->GetItemClass() == GrowthFlow::kClassWing ? prop->itemWingAdditionLevel : prop->itemEquipAdditionLevel;
    return std::make_shared<EquipAppendData>(item, level);
}

std::shared_ptr<EquipRegenerateData> EquipRegenerateData::Of(const std::shared_ptr<Item>& item) {
    if (!item) return nullptr;
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    // Without properties the item is still listed, with attribute index 0 and value 0. Only a null
    // item yields no record.
    if (!prop) return std::make_shared<EquipRegenerateData>(item, 0, 0.0f);
    return std::make_shared<EquipRegenerateData>(item, prop->itemEquipRegenerateAttrIdx, prop->itemEquipRegenerateAttrVal);
}
