// The cell of the mini chat's quick-use bar: a bag item's icon, quality frame and count, a
// mark while the hero's level is below the item's; a click on an empty cell does nothing.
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
