// A Red Fortress level band cell of the item tips: the band's number, its levels and its entry
// cost, grey when the hero is outside the band; the select sprite marks the hero's band.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
} // namespace plaf

class RedFortressGroupItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> idLbl;
    plaf::Ref<plaf::Label> lvLimitLbl;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Sprite> selectSpr;

protected:
    void OnReset() override;
};
