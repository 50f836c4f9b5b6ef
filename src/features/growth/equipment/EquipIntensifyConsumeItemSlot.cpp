/*
 * Draws one cost option and reacts to clicks on it. OnReset reads the ConsumeItemData record and
 * draws the fixed parts, then leaves the owned count and shortage marks to SetitemCount, which
 * also runs alone when items change. The chosen state lives in the shared record, not in the cell,
 * so other holders of that record see it too.
 */
#include "features/growth/equipment/EquipIntensifyConsumeItemSlot.h"

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/GrowthCells.h"
#include "features/items/cells/CellEvents.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {

// Item types that always show the pick marker.
constexpr uint32_t kPickMarkedA = 1000006;
constexpr uint32_t kPickMarkedB = 1000007;
// About 0.59, the opacity of an icon whose item is short.
constexpr float kShortAlpha = 150.0f / 255.0f;

} // namespace

// Ends the subscription made in Awake, so that no event reaches a destroyed cell.
EquipIntensifyConsumeItemSlot::~EquipIntensifyConsumeItemSlot() { CellEvents::Drop(this, mSubscribed); }

void EquipIntensifyConsumeItemSlot::Awake() {
    UIItemSlot::Awake();
    CellEvents::Listen(*this, mSubscribed, &EquipIntensifyConsumeItemSlot::OnMPEventHandler);
}

void EquipIntensifyConsumeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    if (mAdd) {
        plaf::SetActive(mAdd, false);
        // A cell can be drawn again with another record, so the dimming left by an earlier
        // shortage is undone before the new count is judged.
        if (plaf::Sprite* icon = itemIcon.Get()) icon->color = plaf::UiColor{1, 1, 1, 1};
    }
    data = GetItemData<ConsumeItemData>();
    if (!data) return;
    plaf::SetActive(pickObj, data->mark == 1);
    plaf::SetActive(setObj, data->itemType != WING_FORGE_ITEM_TYPE::NONE);
    if (plaf::Sprite* frame = itemQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(data->quality);
    DataManager::GetItemIconPath(data->itemId, itemIcon.Get(), true);
    SetitemCount();
}

// With 3 owned and 5 needed the item is short: the count turns red, the add mark shows and the
// icon dims. With 5 owned it is not short, as the test is strictly less than.
void EquipIntensifyConsumeItemSlot::SetitemCount() {
    if (!data) return;
    const uint32_t owned = GrowthCells::BagAmount(data->itemId);
    const bool isShort = owned < data->itemCount;
    if (isShort && mAdd) {
        plaf::SetActive(mAdd, true);
        if (plaf::Sprite* icon = itemIcon.Get()) icon->color.a = kShortAlpha;
    } else {
        plaf::SetActive(mAdd, false);
    }
    plaf::SetText(itemCount, GrowthCells::CountText(owned, data->itemCount,
                                                        isShort ? CommonColorType::Quality_Red : CommonColorType::Quality_White,
                                                        CommonColorType::Quality_White));
    // Templates with the optional have sprite get the icon's opacity set both ways here, so it
    // also recovers once enough is owned.
    if (have) {
        plaf::SetActive(have, isShort);
        if (plaf::Sprite* icon = itemIcon.Get()) icon->color.a = isShort ? kShortAlpha : 1.0f;
    }
    // Runs last because OnReset has already set the marker from the record's mark. It only
    // switches the marker on.
    if (data->itemId == kPickMarkedA || data->itemId == kPickMarkedB) plaf::SetActive(pickObj, true);
}

void EquipIntensifyConsumeItemSlot::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type == MPETypes::OnItemHandler) SetitemCount();
    else if (args.Type == MPETypes::IntensifyFlicker) GrowthCells::RestartFlicker(*this, sfxGo);
}

void EquipIntensifyConsumeItemSlot::stopSfx() { plaf::SetActive(sfxGo, false); }

void EquipIntensifyConsumeItemSlot::OnClickItem() {
    // Plain costs, with mark 0 and no special type, are display only and swallow the click.
    if (!data || (data->mark == 0 && data->itemType == WING_FORGE_ITEM_TYPE::NONE)) return;
    // A luck or protect record flips only when enough is owned: needing 2 with 1 in the bag leaves
    // it as it was. The click still reaches the base class afterwards, with the flag already
    // updated.
    if (data->itemType != WING_FORGE_ITEM_TYPE::NONE && GrowthCells::BagAmount(data->itemId) >= data->itemCount)
        data->isChoosed = !data->isChoosed;
    plaf::SetActive(tglSprite, data->isChoosed);
    UIItemSlot::OnClickItem();
}

void EquipIntensifyConsumeItemSlot::OnClickShowTips() {
    if (data) GrowthCells::ShowNeededItemTips(data->itemId, data->itemCount);
}

void EquipIntensifyConsumeItemSlot::OnClickShowItemSource() {
    if (data) GrowthCells::ShowItemSource(data->itemId);
}

// A handled message returns true even if the cell has no record and nothing opens; other messages
// go to the base class.
bool EquipIntensifyConsumeItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") OnClickShowTips();
    else if (message == "OnClickShowItemSource") OnClickShowItemSource();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
