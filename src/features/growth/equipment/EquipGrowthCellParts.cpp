/*
 * Opens an item's tips through the main UI layer, doing nothing when either of them is missing.
 */
#include "features/growth/equipment/EquipGrowthCellParts.h"

#include "ui/UIMainLayer.h"

namespace EquipGrowthCellParts {

void ShowPlainTips(const std::shared_ptr<Item>& item) {
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

} // namespace EquipGrowthCellParts
