// The cell of one ticket level group: its number and level range, orange when it is the
// group that applies, grey otherwise.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class VossaGroupData;
namespace plaf {
class Label;
}

class VossaSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> Label;  // keeps the template's text
    plaf::Ref<plaf::Label> lv, LvLow, LvHight;

    std::shared_ptr<VossaGroupData> vossaGroupData;

    void OnReset() override;
};
