/*
 * Draws a record that stands for either an item or an amount of currency. Without an item,
 * chequeType supplies the icon's type id, chequeValue the count, and the quality is 0.
 */
#include "features/items/windows/qir_GameItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"

void qir_GameItemSlot::SetItem(const CodeShare::UIGameItemData& data) {
    const uint32_t typeId = data.pItem ? data.pItem->GetItemTypeID() : static_cast<uint32_t>(data.chequeType);
    DataManager::GetItemIconPath(typeId, icon.Get(), true);
    DataManager::SetQualitySprite(data.pItem ? data.pItem->GetQuality() : 0, quality.Get());
    if (plaf::Label* label = count.Get())
        label->SetText(std::to_string(data.pItem ? uint64_t{data.pItem->GetItemAmount()} : data.chequeValue));
}
