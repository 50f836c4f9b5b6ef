// A reward item with its name, count, icon and quality frame; a click opens the item's tip
// window. wupa_CategoryItemSlot is the text button of a category list.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class UINormalRewardItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_reward_icon;
    plaf::Ref<plaf::Sprite> m_reward_quality;
    plaf::Ref<plaf::Label> m_reward_name;
    plaf::Ref<plaf::Label> m_reward_num;
    std::shared_ptr<UINormalRewardItemData> m_Item;

    void OnReset() override;
    // Opens the tip; the cell is not selected.
    void OnClickItem() override;
    void OnClickShowTips() {}

protected:
    // How a reward cell draws its item row.
    struct RewardLook {
        uint32_t missingRowText;   // the client text of the error logged without an item row
        bool iconAtlasSwitch;      // the icon may switch atlas
        bool countShownAboveOne;   // the count label shows only for a count above 1
    };
    // Binds the record as m_Item and draws its name, count, icon and quality frame; a record
    // without an item row logs the look's error text followed by the id and draws nothing.
    void DrawReward(const RewardLook& look);
};

class wupa_CategoryItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_label;
    std::shared_ptr<wupa_CategoryItemSlotData> m_data;

    void OnReset() override;
};

} // namespace CodeShare
