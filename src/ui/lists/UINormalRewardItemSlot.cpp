/*
 * Draws a reward or category record into the widgets a template has wired up, leaving out each
 * widget whose reference is empty. OnReset fetches the typed record and keeps it as a member,
 * which the reward cell's click handler later reads to open the tip.
 */
#include "ui/lists/UINormalRewardItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "platform/Log.h"
#include "ui/UIMainLayer.h"

namespace CodeShare {

void UINormalRewardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    DrawReward({static_cast<uint32_t>(Text4UI::ScriptText377), true, false});
}

void UINormalRewardItemSlot::DrawReward(const RewardLook& look) {
    // Stored before the item row lookup, so a click still has an id when that row is missing. A
    // cell without a reward record returns here with its widgets as they were.
    m_Item = GetItemData<UINormalRewardItemData>();
    if (!m_Item) return;
    const ItemPrototype* proto = DataManager::GetItemPrototype(m_Item->itemId);
    if (!proto) {
        plaf::Log::Error(DataManager::GetText4UI(look.missingRowText) + std::to_string(m_Item->itemId));
        return;
    }
    if (plaf::Label* name = m_reward_name.Get()) name->SetText(DataManager::GetItemName(proto->itemTypeID));
    if (plaf::Label* num = m_reward_num.Get()) {
        num->SetText(std::to_string(m_Item->num));
        // With the flag set, a count of 1 hides the label and 5 shows it; without it, the label's
        // active state is left alone.
        if (look.countShownAboveOne) num->GetGameObject()->SetActive(m_Item->num > 1);
    }
    if (plaf::Sprite* icon = m_reward_icon.Get()) {
        DataManager::GetIconPath(proto->itemIconId, icon, look.iconAtlasSwitch);
        icon->MakePixelPerfect();
    }
    if (plaf::Sprite* frame = m_reward_quality.Get()) {
        frame->spriteName = AskHook(ItemPort::Get().GetSpriteNameByQuality, std::string(), proto->itemQuality);
        frame->MarkAsChanged();
    }
}

void UINormalRewardItemSlot::OnClickItem() {
    if (!m_Item) return;
    if (UIMainLayer* main = UIMainLayer::Instance()) main->PushItemTipsByItemID(m_Item->itemId);
}

void wupa_CategoryItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_data = GetItemData<wupa_CategoryItemSlotData>();
    if (!m_data) return;
    if (plaf::Label* label = m_label.Get()) label->SetText(m_data->btnName);
}

} // namespace CodeShare
