// The soul windows' cells: the bag cells of an amulet or element item (icon, special icon,
// quality frame of an amulet, stage count, level, stack count, effects) and the requirement
// cell of one needed item (icon and the owned count).
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
class elemIntensifyData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
class Widget;
}

class ElementSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_itemQuality, itemIcon, specialIcon;
    plaf::Ref<plaf::Label> itemNum, itemPhase, level;
    plaf::Ref<plaf::GameObject> itemShow;
    plaf::Ref<plaf::Widget> m_forgeSFX;
    std::shared_ptr<Item> itemData;

    void OnReset() override;
};

// The evolution window's bag cell: icon, special icon, last stage level, stack count, stage
// numeral and effects; hidden without an item.
class EvolutionSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> img_Icon, specialIcon;
    plaf::Ref<plaf::Label> lbl_Num, level, phase;
    plaf::Ref<plaf::GameObject> itemShow;
    plaf::Ref<plaf::Widget> m_forgeSFX;
    std::shared_ptr<Item> _item;

    void OnReset() override;
};

class elementIntensifySlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> img_Icon;
    plaf::Ref<plaf::Label> lbl_num;
    std::shared_ptr<elemIntensifyData> data;

    // With a record: its icon and "<owned>/".
    void OnReset() override;
};
