/*
 * Writes the number and level bounds of one group into three labels, all in the same colour. A
 * cell without a record returns before it touches them.
 */
#include "features/items/windows/VossaSlot.h"

#include <string>

#include "features/items/windows/VossaGroupData.h"
#include "platform/ui/Controls.h"
#include "ui/text/ColorTools.h"

void VossaSlot::OnReset() {
    UIItemSlot::OnReset();
    std::shared_ptr<VossaGroupData> group = GetItemData<VossaGroupData>();
    if (!group) return;
    // With isture 3, the cell whose lv is 3 turns white and the others grey. An isture of 0
    // matches no group, as the numbers start at 1.
    const CommonColorType colour = group->isture == group->lv ? CommonColorType::Text_White : CommonColorType::Quality_Grey;
    const std::pair<plaf::Label*, std::string> texts[] = {{lvLbl.Get(), std::to_string(group->lv)},
                                                          {lowLvLbl.Get(), std::to_string(group->lowLv)},
                                                          {hightLvLbl.Get(), std::to_string(group->hightLv)}};
    for (const auto& [label, text] : texts) {
        if (!label) continue;
        label->SetText(text);
        ColorTools::SetLabelColorByColorType(label, colour);
    }
}
