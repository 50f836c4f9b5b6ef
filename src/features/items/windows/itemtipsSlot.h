// The cell of an item source list (the item tips' list): the source's description,
// underlined, green for the source types 0 to 2 and red for the others. A stand-in for the
// item cells still to come; the tips handle its click through their grid.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}

class itemtipsSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> des;

    void OnReset() override;
};
