// Spreads the spell cells of the combat panel over an arc around the base attack: a wider
// arc when the last cell shows, a narrower one for one cell fewer when it is hidden.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class SpellCellPosSetter : public plaf::Component {
public:
    static constexpr float kRadius = 215;
    static constexpr float kFullStart = -35, kFullEnd = 125;
    static constexpr float kShortStart = -25, kShortEnd = 115;

    std::vector<plaf::Ref<plaf::GameObject>> m_spellCells;
    // Written by every layout.
    float m_radius = 0;
    float m_start = 0;
    float m_end = 0;

    // Places the cells in array order from the start angle; stops at the first hidden cell.
    void CalcPos();
};
