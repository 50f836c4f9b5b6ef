// The cell of the item tips' source list: the source's description, underlined, green for
// the source types below 3 and red for the others. The icon is the template's; the tips
// handle a click on a source through their grid.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class JumpSourceItemData;
namespace plaf {
class Label;
class Sprite;
}

class itemtipsSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Label> names;
    std::shared_ptr<JumpSourceItemData> data;  // the record drawn

    void OnReset() override;
};
