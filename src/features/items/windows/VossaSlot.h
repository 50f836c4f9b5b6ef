// The cell of a ticket level group: its number and level range, highlighted when the group
// is the one that applies, grey otherwise. A stand-in until the item cells are built.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}

class VossaSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lvLbl, lowLvLbl, hightLvLbl;

    void OnReset() override;
};
