// The pet cell that shows a potion entry of the quick-potion view: the icon of the entry's
// type. A stand-in until the pets' cells are built.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Sprite;
}

class itemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;

    void OnReset() override;
};
