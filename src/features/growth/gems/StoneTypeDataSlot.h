// One hole of the small hole row of an item cell: a sprite by the gem's sub class, or the
// empty-hole sprite. The record is the gem's display item, or none for an empty hole.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Sprite;
}

class StoneTypeDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> stone_type;
    plaf::Ref<plaf::GameObject> stone;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;

    std::shared_ptr<Item> item;

    void OnReset() override;
};
