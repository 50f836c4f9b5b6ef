#include "features/items/cells/VossaSlot.h"

#include <string>

#include "features/items/cells/CellShow.h"
#include "features/items/cells/VossaGroupData.h"
#include "platform/ui/Widget.h"

void VossaSlot::OnReset() {
    UIItemSlot::OnReset();
    vossaGroupData = GetItemData<VossaGroupData>();
    if (!vossaGroupData) return;
    CellShow::SetText(lv, std::to_string(vossaGroupData->lv));
    CellShow::SetText(LvLow, std::to_string(vossaGroupData->lowLv));
    CellShow::SetText(LvHight, std::to_string(vossaGroupData->hightLv));
    static constexpr plaf::UiColor kApplies{1, 165.0f / 255.0f, 0, 1};
    static constexpr plaf::UiColor kOther{0.5f, 0.5f, 0.5f, 1};
    const plaf::UiColor colour = vossaGroupData->isture == vossaGroupData->lv ? kApplies : kOther;
    for (const plaf::Ref<plaf::Label>* label : {&Label, &lv, &LvLow, &LvHight})
        if (plaf::Label* l = label->Get()) l->color = colour;
}
