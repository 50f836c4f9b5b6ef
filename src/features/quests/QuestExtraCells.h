// Quest and reward cells for quest lists that other windows fill: two reward item cells over
// UINormalRewardItemData records and two quest cells over QuestLog records.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UINormalRewardItemSlot.h"

class ItemPrototype;
class QuestLog;
namespace plaf {
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

// A reward item with its name, a count shown above 1, icon and quality frame; a click does nothing.
class wupa_TaskRewardItemSlot : public CodeShare::UINormalRewardItemSlot {
public:
    void OnReset() override;
    void OnClickItem() override {}
};

// A reward item's icon, quality frame and count; ShowItemTips opens the item's tips.
class yurk_TaskRewardSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> Quality;
    plaf::Ref<plaf::Label> num;
    plaf::Ref<plaf::Label> _phase;
    plaf::Ref<CodeShare::UIItemGrid> gird;
    std::shared_ptr<CodeShare::UINormalRewardItemData> data;
    const ItemPrototype* item = nullptr;  // the item row of the record drawn last

    // A record without an item row leaves the cell as it was.
    void OnReset() override;
    void ShowItemTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

// A quest line that draws nothing of its own.
class wupa_TasksListItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_task_name;
    plaf::Ref<plaf::Label> m_task_info;
    plaf::Ref<plaf::Sprite> m_spr_icon;
    uint32_t id = 0;
};

// A current quest line: keeps its quest log and draws nothing.
class wupa_CurrentTasksItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_task_name;
    plaf::Ref<plaf::Label> m_task_info;
    plaf::Ref<plaf::Label> m_task_status;
    plaf::Ref<plaf::Sprite> m_spr_icon;
    std::shared_ptr<QuestLog> m_Item;

    void OnReset() override;
};
