/*
 * Redraws a line between two objects from a named task until an end disappears, the object is
 * parked or Stop is called. Play resolves both ends and sizes the buffer, then the task recomputes
 * m_points on each pass and hands them to the line renderer. The ends are held as references and
 * read again each pass, so the line follows moving objects.
 */
#include "presentation/effects/ArcLineEffect.h"

#include "app/PlafHelper.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LineRenderer.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace arc_line {

constexpr const char* kTaskName = "RunArcLineEffect";
// The layer the pool parks its instances on.
constexpr const char* kParkedLayer = "UnActiveGUILayer";
// Shorter sleeps redraw every frame.
constexpr float kShortestSleep = 0.05f;

// The descendant of `end` named `attach` when the name is set and found, else `end`'s own object.
plaf::GameObject* AttachPoint(const plaf::Transform* end, const std::string& attach) {
    if (!end) return nullptr;
    plaf::GameObject* owner = &end->Owner();
    if (attach.empty()) return owner;
    plaf::GameObject* found = PlafHelper::Find(owner, attach);
    return found ? found : owner;
}

} // namespace arc_line

void ArcLineEffect::Play(const plaf::Transform* start, const plaf::Transform* target) {
    plaf::LineRenderer* line = GetGameObject()->GetComponentInChildren<plaf::LineRenderer>(true);
    m_showLine = line;
    if (line) line->SetPositionCount(m_step);
    m_points.assign(m_step > 0 ? static_cast<size_t>(m_step) : 0, plaf::Vector3{});
    m_start = arc_line::AttachPoint(start, m_startAttach);
    m_target = arc_line::AttachPoint(target, m_endAttach);
    // Started last, because the task reads the ends, the buffer and the renderer set above. The
    // renderer's point count is set only in this method, so a changed m_step needs a new Play.
    StartTask(arc_line::kTaskName, RunArcLineEffect());
}

void ArcLineEffect::Stop() { StopTask(arc_line::kTaskName); }

plaf::Task ArcLineEffect::RunArcLineEffect() {
    const int parked = plaf::LayerMask::NameToLayer(arc_line::kParkedLayer);
    while (true) {
        plaf::GameObject* start = m_start.Get();
        plaf::GameObject* target = m_target.Get();
        // Checked on every pass, since an end can vanish or the pool can park this object during
        // the wait. Leaving here does not clear the points already drawn.
        if (!start || !target || GetGameObject()->Layer() == parked) co_return;
        const plaf::Transform& s = start->GetTransform();
        CalcLinePoints(s.Rotation(), s.Position(), target->GetTransform().Position(), m_points);
        if (plaf::LineRenderer* line = m_showLine.Get()) line->SetPositions(m_points);
        // The default 0.1 gives about ten redraws a second, while 0.03 falls below the limit and
        // redraws each frame.
        if (m_sleepTime >= arc_line::kShortestSleep) co_await plaf::WaitSeconds{m_sleepTime};
        else co_await plaf::NextFrame{};
    }
}

void ArcLineEffect::CalcLinePoints(const plaf::Quaternion& startRotation, const plaf::Vector3& start,
                                   const plaf::Vector3& end, std::vector<plaf::Vector3>& points) const {
    if (m_step < 1) return;
    const plaf::Vector3 o = plaf::Rotate(startRotation, m_lineOffset);
    const plaf::Vector3 s = start + m_startPosOffset;
    const plaf::Vector3 e = end + m_endPosOffset;
    const plaf::Vector3 origin = GetTransform().Position();
    const auto count = static_cast<size_t>(m_step);
    points.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // A single point stands at the start.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // With m_step 5, point 1 has t = 0.25: three quarters of the start, one quarter of the
        // end, plus 0.75 of the offset under the default curve. Only this object's position is
        // subtracted; its rotation and scale are not undone.
        plaf::Vector3 point = s * (1 - t) + e * t - origin + o * m_offestCurve.Evaluate(t);
        // The two end points never jitter, so the line stays joined to its ends.
        const bool inner = i != 0 && i + 1 != count;
        if (inner && m_lineType == LineType::Lightning) {
            point = point + plaf::Vector3{plaf::Random::Range(m_lightningMin.x, m_lightningMax.x),
                                          plaf::Random::Range(m_lightningMin.y, m_lightningMax.y),
                                          plaf::Random::Range(m_lightningMin.z, m_lightningMax.z)};
        }
        points[i] = point;
    }
}
