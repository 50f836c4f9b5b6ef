/*
 * Looks up a size percentage by finding the key's position in one global list and scaling it into
 * another.
 */
#include "features/items/windows/BagCellSize.h"

#include <vector>

#include "data/DataManager.h"
#include "data/rows/SystemRows.h"

namespace BagCellSize {

std::optional<float> Percent(global_value_Id classes, global_value_Id sizes, uint32_t key) {
    const GlobalValue* keys = DataManager::GetGlobalValue(classes);
    const GlobalValue* scales = DataManager::GetGlobalValue(sizes);
    if (!keys || !scales) return std::nullopt;
    std::optional<float> percent;
    const uint64_t stride = scales->value;
    for (size_t k = 1; k <= keys->u32Vals.size(); ++k) {
        if (keys->u32Vals[k - 1] != key) continue;
        // With stride 3, a key listed second takes entry 6, stored at index 5.
        const uint64_t entry = stride * k;  // counted from 1
        // A stride of 0 gives entry 0, which must not reach index -1.
        if (entry >= 1 && entry <= scales->u32Vals.size()) percent = static_cast<float>(scales->u32Vals[entry - 1]);
    }
    return percent;
}

} // namespace BagCellSize
