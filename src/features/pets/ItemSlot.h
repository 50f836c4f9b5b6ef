// The cell of one item record (HMPItemData): the icon of its item type and, for a record that
// carries its item, the Roman numeral of the item's element-soul stages, "+" and the last
// stage's level, and for an element soul (sub class 2) the quality frame of its element.
// Widgets the template lacks are skipped.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class HMPItemData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class itemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> num;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> quality;
    plaf::Ref<plaf::GameObject> itemShow;
    plaf::Ref<plaf::Label> level;
    std::shared_ptr<HMPItemData> items;  // the record drawn last

    void OnReset() override;
};
