/*
 * Works out the width of a cell's size sprite from paired global values. SetOrnamentSize decides
 * by sub class whether a percentage applies, Percent looks it up, and Scaled turns it into a
 * width.
 */
#include "features/items/cells/CellSize.h"

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"

namespace CellSize {

std::optional<float> Percent(global_value_Id classes, global_value_Id sizes, uint32_t key) {
    const GlobalValue* keys = DataManager::GetGlobalValue(classes);
    const GlobalValue* scales = DataManager::GetGlobalValue(sizes);
    if (!keys || !scales) return std::nullopt;
    std::optional<float> percent;
    // Widened to 64 bits so that the product below does not wrap before it is checked against the
    // list.
    const uint64_t stride = scales->value;
    for (size_t i = 0; i < keys->u32Vals.size(); ++i) {
        if (keys->u32Vals[i] != key) continue;
        // With stride 2, a key at i = 2 gives entry 6, which is read at index 5.
        const uint64_t entry = stride * (i + 1);  // counted from 1
        // A stride of 0 gives entry 0, which the warning reports as element -1; the signed cast
        // there is for this case.
        if (entry < 1 || entry > scales->u32Vals.size()) {
            plaf::Log::Warning("item cell: size element " + std::to_string(static_cast<int64_t>(entry) - 1) + " of global value " +
                               std::to_string(static_cast<int>(sizes)) + " lies past its " +
                               std::to_string(scales->u32Vals.size()) + " entries; the size is left as it was");
            // Gives up at once, so a percentage found by an earlier match is dropped too.
            return std::nullopt;
        }
        percent = static_cast<float>(scales->u32Vals[entry - 1]);
    }
    return percent;
}

// For example, 50 percent of a frame 85 wide is 42.5, which becomes 42.
int Scaled(float percent, int frameWidth) { return static_cast<int>(percent / 100.0f * static_cast<float>(frameWidth)); }

void SetOrnamentSize(plaf::Sprite* size, const Item& item, int frameWidth) {
    if (!size || !item.GetEquipProto()) return;
    const auto sub = static_cast<ItemSubClass>(item.GetSubClass());
    if (sub != ItemSubClass::Equip_Necklace && sub != ItemSubClass::Equip_Ring) {
        // Written even though no scaling applies, because the sprite may still have the width of a
        // ring shown before.
        size->width = frameWidth;
        return;
    }
    if (const std::optional<float> percent = Percent(global_value_Id::Ornamentsclass, global_value_Id::OrnamentsSize, item.GetSubClass()))
        size->width = Scaled(*percent, frameWidth);
}

} // namespace CellSize
