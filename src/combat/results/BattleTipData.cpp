/*
 * Works out how a hit number looks at a given moment, blending the start and end values of its
 * style by a curve. Time past the life time is held at the life time, so the last look stays.
 */
#include "combat/results/BattleTipData.h"

#include <algorithm>

#include "platform/ui/Widget.h"

namespace {

// Plain linear blend without clamping: k = 0 gives from, k = 1 gives to, and a curve value beyond
// 1 overshoots.
plaf::Vector3 Mix(const plaf::Vector3& from, const plaf::Vector3& to, float k) {
    return {from.x * (1 - k) + to.x * k, from.y * (1 - k) + to.y * k, from.z * (1 - k) + to.z * k};
}

plaf::UiColor Mix(const plaf::UiColor& from, const plaf::UiColor& to, float k) {
    return {from.r * (1 - k) + to.r * k, from.g * (1 - k) + to.g * k, from.b * (1 - k) + to.b * k,
            from.a * (1 - k) + to.a * k};
}

} // namespace

plaf::Vector3 BattleTipData::GetCurOffset(float passedTime) const {
    const float u = std::min(passedTime, m_lifeTime);
    // The curve is read in seconds, not as a share of the life: with a life of 0.5 the default
    // curve ends at 0.5, so a 200 offset stops at 100.
    return Mix(m_startOffset, m_endOffset, m_positionCurve.Evaluate(u));
}

plaf::Vector3 BattleTipData::GetCurScale(float passedTime, bool isCritial) const {
    const float u = std::min(passedTime, m_lifeTime);
    plaf::Vector3 scale = Mix(m_startScale, m_endScale, m_scaleCurve.Evaluate(u));
    if (!isCritial) return scale;
    const plaf::Vector3 critical = Mix(m_startCriticalScale, m_endCriticalScale, m_criticalCurve.Evaluate(u));
    // Multiplied per axis on top of the normal scale; with the defaults a critical number starts
    // at 1.5 and shrinks to 1.
    return {scale.x * critical.x, scale.y * critical.y, scale.z * critical.z};
}

void BattleTipData::SetLableColorByCurTime(plaf::Label& label, float passedTime) const {
    const float k = m_colorCurve.Evaluate(std::min(passedTime, m_lifeTime));
    label.applyGradient = m_useGradient;
    if (m_useGradient) {
        label.color = plaf::UiColor{};
        label.gradientTop = Mix(m_topColor_start, m_topColor_end, k);
        label.gradientBottom = Mix(m_bottomColor_start, m_bottomColor_end, k);
    } else {
        label.color = Mix(m_topColor_start, m_topColor_end, k);
    }
    // Set in both cases because a reused label may still carry the outline of its previous style.
    label.effectStyle = m_useOutLine ? plaf::Label::Effect::Outline : plaf::Label::Effect::None;
    if (m_useOutLine) label.effectColor = m_OutLineColor;
}
