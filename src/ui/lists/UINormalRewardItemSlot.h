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
};

class wupa_CategoryItemSlot : public UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_label;
    std::shared_ptr<wupa_CategoryItemSlotData> m_data;

    void OnReset() override;
};

} // namespace CodeShare
