// The gem cell: a gem's icon, its quality frame and "+" with its item level.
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

class FluorsparGemstoneItemSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; a missing one is left alone.
    plaf::Ref<plaf::GameObject> itemGo;
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Sprite> mQuality;
    plaf::Ref<plaf::Label> itemLv;

    std::shared_ptr<Item> item;

    void OnReset() override;
};
