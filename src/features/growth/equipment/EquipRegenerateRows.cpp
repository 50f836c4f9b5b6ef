/*
 * Finds an item's growth row by regenerate type and forge level, and formats one of the row's
 * attributes as text.
 */
#include "features/growth/equipment/EquipRegenerateRows.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/GrowthRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/Log.h"
#include "ui/text/AttrToStringTools.h"

namespace EquipRegenerateRows {

// Type 2 at level 7 gives key 2007, so levels must stay below 1000.
const EquipRegenerate* RowOf(const Item& item, uint32_t forgeLevel) {
    return DBMgr::Instance().tblEquipRegenerate->GetEntry(forgeLevel + item.GetRegenerateType() * 1000);
}

// Uses the last forge level kept in the record, not the current one; no record means level 0.
const EquipRegenerate* RegenerateRowOf(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    return RowOf(item, prop ? prop->itemEquipRegenerateLastForgeLevel : 0);
}

// With three attribute types, indexes 0 to 2 are valid; others are logged and give no text.
std::optional<std::string> AttributeLine(const EquipRegenerate& row, int32_t attrIdx, float value) {
    if (attrIdx < 0 || static_cast<size_t>(attrIdx) >= row.attType.size()) {
        plaf::Log::Error("regenerate row " + std::to_string(row.ID) + ": no attribute at index " + std::to_string(attrIdx));
        return std::nullopt;
    }
    return AttrToStringTools::FormatStrNameAndValueByString("{0}+{1}", row.attType[static_cast<size_t>(attrIdx)], value);
}

} // namespace EquipRegenerateRows
