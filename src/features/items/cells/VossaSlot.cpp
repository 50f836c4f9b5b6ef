/*
 * Fills one row of the level group table from its VossaGroupData, then colours the whole row by
 * whether its group applies.
 */
#include "features/items/cells/VossaSlot.h"

#include <string>

#include "features/items/cells/VossaGroupData.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void VossaSlot::OnReset() {
    UIItemSlot::OnReset();
    vossaGroupData = GetItemData<VossaGroupData>();
    // Without data of this type the labels keep their earlier text and colour.
    if (!vossaGroupData) return;
    plaf::SetText(lv, std::to_string(vossaGroupData->lv));
    plaf::SetText(LvLow, std::to_string(vossaGroupData->lowLv));
    plaf::SetText(LvHight, std::to_string(vossaGroupData->hightLv));
    static constexpr plaf::UiColor kApplies{1, 165.0f / 255.0f, 0, 1};
    static constexpr plaf::UiColor kOther{0.5f, 0.5f, 0.5f, 1};
    // `isture` is a group number and not a flag: with 2, the row whose lv is 2 turns orange and
    // the others grey.
    const plaf::UiColor colour = vossaGroupData->isture == vossaGroupData->lv ? kApplies : kOther;
    for (const plaf::Ref<plaf::Label>* label : {&Label, &lv, &LvLow, &LvHight})
        if (plaf::Label* l = label->Get()) l->color = colour;
}
