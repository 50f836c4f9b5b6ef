/*
 * Draws a needed special item with its owned count and locks its background button while too few
 * are owned. The count is taken in OnReset alone; the event handler only replays the effect, so a
 * change in the bag shows after the next reset.
 */
#include "features/growth/equipment/EquipIntensifySpecialItemSlot.h"

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/GrowthCells.h"
#include "features/items/cells/CellEvents.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

// Ends the subscription made in Awake before the cell goes away.
EquipIntensifySpecialItemSlot::~EquipIntensifySpecialItemSlot() { CellEvents::Drop(this, mSubscribed); }

void EquipIntensifySpecialItemSlot::Awake() {
    UIItemSlot::Awake();
    CellEvents::Listen(*this, mSubscribed, &EquipIntensifySpecialItemSlot::OnMPEventHandler);
}

void EquipIntensifySpecialItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Hidden before the record is checked, so a cell without a record keeps no add mark from its
    // previous one.
    plaf::SetActive(mAdd, false);
    data = GetItemData<ConsumeItemData>();
    if (!data) return;
    if (plaf::Sprite* frame = itemQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(data->quality);
    DataManager::GetItemIconPath(data->itemId, itemIcon.Get(), true);
    const uint32_t owned = GrowthCells::BagAmount(data->itemId);
    const bool isShort = owned < data->itemCount;
    plaf::SetActive(mAdd, isShort);
    // Owning exactly the needed count is enough: 5 of 5 enables the button, 4 of 5 disables it.
    if (plaf::Button* button = dotBgBtn.Get()) button->isEnabled = !isShort;
    plaf::SetText(itemCount, GrowthCells::CountText(owned, data->itemCount,
                                                        isShort ? CommonColorType::Text_Red : CommonColorType::Text_White,
                                                        CommonColorType::Text_White));
}

void EquipIntensifySpecialItemSlot::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type == MPETypes::IntensifyFlicker) GrowthCells::RestartFlicker(*this, sfxGo);
}

void EquipIntensifySpecialItemSlot::OnClickShowTips() {
    if (data) GrowthCells::ShowNeededItemTips(data->itemId, data->itemCount);
}

bool EquipIntensifySpecialItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Only the tips message is handled here; the rest goes to the base class.
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
