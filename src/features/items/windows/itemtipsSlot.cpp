/*
 * Draws one line of an item source list: the row's id picks the description and its source type
 * the colour. Without a record or a label nothing is changed.
 */
#include "features/items/windows/itemtipsSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "platform/ui/Widget.h"
#include "ui/text/ColorTools.h"

void itemtipsSlot::OnReset() {
    UIItemSlot::OnReset();
    const std::shared_ptr<JumpSourceItemData> source = GetItemData<JumpSourceItemData>();
    plaf::Label* label = des.Get();
    if (!source || !label) return;
    const JumpSourceItem& row = source->BaseData();
    const CommonColorType colour = row.sourcetype <= 2 ? CommonColorType::Text_Green : CommonColorType::Text_Red;
    // The underline tags go inside the coloured string, so both effects travel in the text and the
    // label's own colour is left alone.
    label->SetText(ColorTools::GetStringWithColorByColorType("[u]" + DataManager::GetJumpSourceItemDes(row.id) + "[/u]", colour));
}
