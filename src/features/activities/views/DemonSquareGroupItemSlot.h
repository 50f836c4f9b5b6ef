// A level band cell of the instance join window: "<n>" (text 10431) and the band's levels
// (text 5916), grey when the hero is outside the band; the select sprite marks the hero's band.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
} // namespace plaf

class DemonSquareGroupItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> groupName;
    plaf::Ref<plaf::Sprite> selectSpr;

protected:
    void OnReset() override;
};
