// A bent or jagged line between two transforms, redrawn every little while: the points run
// straight from start to end, pushed sideways by an offset weighted along the line, and in
// lightning mode the inner points jitter. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "scene/effects/EffectBundleScript.h"

namespace plaf {
class LineRenderer;
class Transform;
}

class ArcLineEffect : public plaf::Component, public EffectBundleScript {
public:
    enum class LineType { Normal = 0, Lightning = 1 };

    int32_t m_step = 40;  // number of line points
    plaf::Vector3 m_lineOffset{};  // in the start transform's rotation
    plaf::Vector3 m_startPosOffset{};
    plaf::Vector3 m_endPosOffset{0, 1, 0};
    // The bend's weight along the line: 1 at the start falling straight to 0 at the end.
    plaf::AnimationCurve m_offestCurve{plaf::Keyframe(0, 1, -1, -1), plaf::Keyframe(1, 0, -1, -1)};
    float m_sleepTime = 0.1f;  // seconds between redraws
    LineType m_lineType = LineType::Normal;
    plaf::Vector3 m_lightningMin{-0.2f, -0.2f, -0.2f};
    plaf::Vector3 m_lightningMax{0.2f, 0.2f, 0.2f};
    std::string m_startAttach;  // child objects to attach the ends to; empty: the transforms themselves
    std::string m_endAttach;
    std::vector<plaf::Vector3> m_points;
    plaf::Ref<plaf::LineRenderer> m_showLine;
    plaf::Ref<plaf::GameObject> m_start;
    plaf::Ref<plaf::GameObject> m_target;

    void Play(const plaf::Transform* start, const plaf::Transform* target);
    void Stop();
    plaf::Task RunArcLineEffect();
    // `points` gets m_step points relative to this object's world position. With a single
    // point that point is the start.
    void CalcLinePoints(const plaf::Quaternion& startRotation, const plaf::Vector3& start, const plaf::Vector3& end,
                        std::vector<plaf::Vector3>& points) const;

    // --- EffectBundleScript ---
    void StopBundleScript() override { Stop(); }
};
