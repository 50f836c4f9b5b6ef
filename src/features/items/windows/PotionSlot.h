// The potion cell of the quick-potion view's lists: the entry's icon, its count and the
// quality frame of its type. A stand-in until the bag's cells are built.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}

class potionSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Label> count;
    plaf::Ref<plaf::Sprite> quality;

    void OnReset() override;
};
