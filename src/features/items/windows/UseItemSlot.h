// The cell of the chat strip's quick-use bar: a bag item's icon, quality frame and count, a
// mark while the hero's level is below the item's; a click selects the cell, empty or not
// (the bar decides: an empty cell is chosen for editing, or does nothing while locked).
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class UseItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon, mQuality, mDisnable;
    plaf::Ref<plaf::Label> mNum;
    plaf::Ref<plaf::GameObject> Back_set, quality_set;
    std::shared_ptr<Item> val;
    bool isFirstSet = false;

    void OnReset() override;
    void OnClickItem() override;
};
