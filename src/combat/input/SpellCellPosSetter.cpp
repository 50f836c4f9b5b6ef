/*
 * Spreads the cells evenly over an arc of fixed radius around their parent's origin, choosing the
 * arc's two end angles by whether the last cell is active.
 */
#include "combat/input/SpellCellPosSetter.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Transform.h"

void SpellCellPosSetter::CalcPos() {
    if (m_spellCells.empty()) return;
    const plaf::GameObject* last = m_spellCells.back().Get();
    const bool lastShown = last && last->ActiveSelf();
    size_t count = m_spellCells.size();
    if (lastShown) {
        m_start = kFullStart;
        m_end = kFullEnd;
    } else {
        m_start = kShortStart;
        m_end = kShortEnd;
        --count;
    }
    m_radius = kRadius;
    // A single counted cell sits at the start angle.
    const float step = count > 1 ? (m_end - m_start) / static_cast<float>(count - 1) : 0.0f;
    float angle = m_start;
    for (const plaf::Ref<plaf::GameObject>& ref : m_spellCells) {
        plaf::GameObject* cell = ref.Get();
        if (!cell || !cell->ActiveSelf()) break;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // The negated cosine puts 0 degrees at the left and 90 at the top. With six cells and the
        // last one shown, the step is (125 + 35) / 5 = 32 degrees, so the second cell sits at -3.
        cell->GetTransform().SetLocalPosition({-m_radius * std::cos(radians), m_radius * std::sin(radians), 0});
        angle += step;
    }
}
