// The look of one kind of hit number: life time, font size, colours with an optional
// gradient and outline, and the curves that move, scale and colour the number over its life.
#pragma once

#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "platform/ui/UiTypes.h"

namespace plaf {
class Label;
}

struct BattleTipData {
    float m_lifeTime = 1;
    int m_fontSize = 24;
    bool m_useGradient = false;
    bool m_useOutLine = false;
    plaf::UiColor m_topColor_start{};
    plaf::UiColor m_topColor_end{};
    plaf::UiColor m_bottomColor_start{};
    plaf::UiColor m_bottomColor_end{};
    plaf::UiColor m_OutLineColor{0, 0, 0, 1};
    plaf::AnimationCurve m_colorCurve = Rise();
    plaf::Vector3 m_startScale{1, 1, 1};
    plaf::Vector3 m_endScale{1, 1, 1};
    plaf::AnimationCurve m_scaleCurve = Rise();
    plaf::Vector3 m_startOffset{0, 0, 0};
    plaf::Vector3 m_endOffset{0, 200, 0};
    plaf::AnimationCurve m_positionCurve = Rise();
    plaf::Vector3 m_startCriticalScale{1.5f, 1.5f, 1.5f};
    plaf::Vector3 m_endCriticalScale{1, 1, 1};
    plaf::AnimationCurve m_criticalCurve = Rise();

    // The curves below are read at min(passedTime, m_lifeTime).
    plaf::Vector3 GetCurOffset(float passedTime) const;
    plaf::Vector3 GetCurScale(float passedTime, bool isCritial) const;
    void SetLableColorByCurTime(plaf::Label& label, float passedTime) const;

    // Keys (0, 0) and (1, 1) with flat tangents: 3t² − 2t³ over the first second.
    static plaf::AnimationCurve Rise() { return plaf::AnimationCurve{{0, 0}, {1, 1}}; }
};
