/*
 * Turns a slot-to-item map into a fixed-length record list for an equipment grid, and answers a
 * cell selection by moving the model rotation to the new cell and opening the tips form that fits
 * the item's class.
 */
#include "features/pets/attributes/OtherEquipment.h"

#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "features/items/windows/RoleEquipItemSlot.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace OtherEquipment {

namespace {

// A null cell or one of another slot type fails the cast and is left alone.
void Turn(CodeShare::UIItemSlot* cell, bool turning) {
    auto* equip = dynamic_cast<RoleEquipItemSlot*>(cell);
    if (!equip) return;
    if (Icon3DModel* model = equip->mIcon3DModel.Get()) model->AntoRotate(turning);
}

} // namespace

void ShowGrid(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& records, const EquipMap* items) {
    records.clear();
    // Slots without an item still get a record, so a record's index equals its slot number: with
    // only slot 3 filled, the list is three nulls, the item, then ten nulls.
    for (uint32_t slot = 0; slot < kEquipSlots; ++slot) {
        std::shared_ptr<Item> item;
        if (items)
            if (auto it = items->find(slot); it != items->end()) item = it->second;
        records.push_back(item);
    }
    if (!grid) return;
    grid->DataProvider(&records);
    grid->_OnSelectChange = [](CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) { Select(selected, previous); };
}

const char* TipsWindowOf(uint32_t itemClass) {
    switch (static_cast<ItemClass>(itemClass)) {
    case ItemClass::Equip: return "EquipTips";
    case ItemClass::Amulet: return "AmuletTips";
    case ItemClass::Mount: return "MountTips";
    case ItemClass::Wing: return "WingTips";
    case ItemClass::Eagle: return "EagleTips";
    default: return "";
    }
}

void Select(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) {
    Turn(selected, true);
    // Without the inequality test, a cell reported as both selected and previous would be stopped
    // right after it started.
    if (previous && previous != selected) Turn(previous, false);
    if (!selected) return;
    std::shared_ptr<Item> item = selected->GetItemData<Item>();
    if (!item) return;
    const std::string window = TipsWindowOf(item->GetItemClass());
    if (window.empty()) return;
    CodeShare::PushMainForm(window, std::make_shared<CodeShare::FormParamter>(item, CodeShare::TipsOpenType::None));
}

} // namespace OtherEquipment
