// One row of a gem window's hole list: "hole N: gem name (attributes)" for a hole with a gem,
// the empty-hole text in white for an empty one. The record is the gem's display item, or
// none for an empty hole.
#pragma once

#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace plaf {
class Label;
}

class HoleItemDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> holeDes;

    std::shared_ptr<Item> data;
    std::string itemDes;
    std::string attDes;

    void OnReset() override;
};
