// A cell that shows an Item: its icon, enhancement level ("+n", empty at 0) and stack count.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace plaf {
class Label;
class Sprite;
}

class ShowItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> itemIcon, itemQualitySpr;  // the quality sprite is not drawn
    plaf::Ref<plaf::Label> lblStrenth, lblCount;
    std::shared_ptr<Item> pitem;

    void OnReset() override;

protected:
    // The base step, then both labels cleared.
    void Awake() override;
};
