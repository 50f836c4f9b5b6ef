#include "features/growth/equipment/EquipGrowthCellParts.h"

#include "features/items/Item.h"
#include "features/items/cells/CellSize.h"
#include "features/items/cells/WearCheck.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace EquipGrowthCellParts {

void SetSize(const plaf::Ref<plaf::Sprite>& size, const plaf::Ref<plaf::Sprite>& quality, const Item& item) {
    plaf::Sprite* sprite = size.Get();
    if (!sprite || !item.GetEquipProto()) return;
    CellSize::SetOrnamentSize(sprite, item, quality ? quality->width : 0);
}

void CheckWear(WearCheck& wear, const std::shared_ptr<Item>& item, const plaf::Ref<plaf::GameObject>& careerLimitObj,
               const plaf::Ref<plaf::GameObject>& attLimitObj) {
    wear.item = item;
    wear.itemProp = item->GetItemProp();
    wear.careerLimitObj = careerLimitObj;
    wear.attLimitObj = attLimitObj;
    wear.CheckCareerLimit();
    wear.CheckAttLimit();
}

void ShowPlainTips(const std::shared_ptr<Item>& item) {
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

} // namespace EquipGrowthCellParts
