// The template fields of the cells built on EquipGrowthItemSlotBase, for their registration.
#pragma once

#include "features/growth/equipment/EquipGrowthItemSlotBase.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

// T must derive from EquipGrowthItemSlotBase, whose member pointers are used here. item and wear
// are left out because the cell fills them during a redraw. Callers may chain further fields on
// the same builder.
template <class T> void EquipGrowthItemSlotFields(plaf::ComponentFactory::Builder<T>& b) {
    using B = EquipGrowthItemSlotBase;
    CodeShare::ItemSlotFields(b);
    b.Field("quality", &B::quality)
        .Field("icon", &B::icon)
        .Field("careerLimitObj", &B::careerLimitObj)
        .Field("attLimitObj", &B::attLimitObj)
        .Field("bindObj", &B::bindObj)
        .Field("wearingObj", &B::wearingObj)
        .Field("itemshow", &B::itemshow)
        .Field("mIcon3DModel", &B::mIcon3DModel)
        .Field("size", &B::size);
}
