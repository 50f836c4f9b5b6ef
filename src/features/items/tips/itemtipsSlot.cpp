/*
 * Draws one source row: OnReset takes the cell's record and writes its description, coloured by
 * source type, into the label.
 */
#include "features/items/tips/itemtipsSlot.h"

#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "platform/ui/Widget.h"
#include "ui/text/ColorTools.h"

namespace {

constexpr uint32_t kFirstFarSourceType = 3;  // from this source type on, the description is red

} // namespace

void itemtipsSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<JumpSourceItemData>();
    if (!data) return;
    plaf::Label* label = names.Get();
    if (!label) return;
    const JumpSourceItem& row = data->BaseData();
    const CommonColorType colour = row.sourcetype < kFirstFarSourceType ? CommonColorType::Text_Green : CommonColorType::Text_Red;
    // The underline tags are already in the string when it is coloured, so the colour is applied
    // to the tagged text.
    label->SetText(ColorTools::GetStringWithColorByColorType("[u]" + DataManager::GetJumpSourceItemDes(row.id) + "[/u]", colour));
}
