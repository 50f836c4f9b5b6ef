/*
 * Draws reward cells from item records and hands quest cells their log. In yurk_TaskRewardSlot,
 * OnReset stores the record that ShowItemTips later reads, and the ShowItemTips message leads
 * there.
 */
#include "features/quests/QuestExtraCells.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/quests/QuestLog.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {
constexpr uint32_t kMissingItemText = 6132;
} // namespace

void wupa_TaskRewardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    DrawReward({kMissingItemText, false, true});
}

void yurk_TaskRewardSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<CodeShare::UINormalRewardItemData>();
    const ItemPrototype* row = data ? DataManager::GetItemPrototype(data->itemId) : nullptr;
    if (!row) return;
    // Set only once a row is found, while data already holds the new record; without a row the two
    // can therefore belong to different items.
    item = row;
    if (plaf::Sprite* sprite = icon.Get()) {
        DataManager::GetIconPath(row->itemIconId, sprite, true);
        sprite->MakePixelPerfect();
    }
    if (plaf::Sprite* frame = Quality.Get()) {
        frame->spriteName = DataManager::GetQualitySpriteName(row->itemQuality);
        frame->MarkAsChanged();
    }
    if (plaf::Label* count = num.Get()) count->SetText(std::to_string(data->num));
}

// Looks the row up again from data instead of using item, so the tips follow the current record
// even when the drawing kept an older one.
void yurk_TaskRewardSlot::ShowItemTips() {
    if (!data) return;
    const ItemPrototype* row = DataManager::GetItemPrototype(data->itemId);
    if (!row) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushItemTipsByItemID(row->itemTypeID);
}

// Returns true for its own message even when no tips could open; other messages go to the base
// cell.
bool yurk_TaskRewardSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "ShowItemTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    ShowItemTips();
    return true;
}

void wupa_CurrentTasksItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<QuestLog>();
}
