/*
 * Closes the gap between where a unit is drawn and where the server has it. A stop order stores a
 * target and a glide speed, which UpdateMove4Stop spends frame by frame until it lands exactly on
 * the target. A path update instead compares both remaining distances to a common waypoint and
 * turns the difference into a time scale, which UpdateMove4Sync applies to the frame time. Both
 * share m_mode, so starting one drops the other.
 */
#include "world/SmoothMoveComponent.h"

#include <algorithm>
#include <cmath>

#include "app/MathUtils.h"
#include "world/Unit.h"

namespace {

bool UsableSpeed(float v) { return v > 0 && std::isfinite(v); }

} // namespace

void SmoothMoveComponent::StopMove4Net(const plaf::Vector3& netPos, const plaf::Vector3& netDir, bool isMoving) {
    m_mode = Mode::StopMove4Net;
    m_tgtPos = netPos;
    m_isAnimMoving = isMoving;
    m_pOwner.SetNetDirection(netDir);
    const float d = (netPos - m_pOwner.GetNetPosition()).Magnitude();
    const float speed = m_pOwner.GetMoveSpeed();
    m_moveSpeed = UsableSpeed(speed) ? speed : 0;
    // Raises the speed when the unit's own would take longer than MaxStopTime: at speed 5 and
    // distance 3 it becomes 3 / 0.3 = 10.
    if (d > m_moveSpeed * MaxStopTime) m_moveSpeed = d / MaxStopTime;
}

void SmoothMoveComponent::UpdateMove4Stop(float dt) {
    if (m_mode != Mode::StopMove4Net) return;
    const plaf::Vector3 delta = m_tgtPos - m_pOwner.GetNetPosition();
    const float d = delta.Magnitude();
    const float step = m_moveSpeed * dt;
    // The strict test also keeps d above 0 for the division; a zero distance goes straight to the
    // snap below.
    if (step < d) {
        m_pOwner.ApplyNetDeltaPosition(delta * (step / d));
        return;
    }
    m_pOwner.SetNetPosition(m_tgtPos);
    m_mode = Mode::None;
}

void SmoothMoveComponent::SyncMove4Net(const plaf::Vector3& netPos, const plaf::Vector3& /*netDir*/,
                                       const std::vector<plaf::Vector3>& path, uint32_t startPathCount,
                                       uint32_t& movePathCount) {
    // The lower bound is tested first because the unsigned subtraction would wrap.
    if (movePathCount < startPathCount || movePathCount - startPathCount >= path.size()) {
        m_mode = Mode::None;
        return;
    }
    const size_t at = movePathCount - startPathCount;
    const plaf::Vector3 self = m_pOwner.GetNetPosition();
    const plaf::Vector3 b = path[at];
    const float netDist = (b - netPos).Magnitude();
    if (at + 1 >= path.size()) {
        SyncMove4Net((b - self).Magnitude(), netDist, true);
        return;
    }
    if (netDist > 0.1f) {
        const float selfDist = (b - self).Magnitude();
        // A dot above 0.9 means both approach b from nearly the same side, so their distances to
        // it compare directly.
        if (selfDist < 0.1f ||
            MathUtils::Dot(MathUtils::Normalized(b - netPos), MathUtils::Normalized(b - self)) > 0.9f) {
            SyncMove4Net(selfDist, netDist, false);
            return;
        }
    }
    const plaf::Vector3 n = path[at + 1];
    const float l = (n - b).Magnitude();
    // The unit is at or past b, so both are measured to n instead. With the server 2 before b, a
    // leg of 5 and the unit 1 beyond b, the distances are 4 and 7, and the unit slows down.
    if (l >= 0.1f && MathUtils::Dot(MathUtils::Normalized(n - b), MathUtils::Normalized(self - b)) > -0.1f) {
        SyncMove4Net((n - self).Magnitude(), netDist + l, false);
        ++movePathCount;
        return;
    }
    SyncMove4Net((b - self).Magnitude(), netDist, false);
}

void SmoothMoveComponent::SyncMove4Net(float selfDist, float netDist, bool isLastPos) {
    const float v = m_pOwner.GetMoveSpeed();
    // A unit that cannot move has no clock to scale.
    if (!UsableSpeed(v)) {
        m_mode = Mode::None;
        return;
    }
    const float adjustTime = isLastPos ? std::clamp(netDist / v, 0.3f, MaxSyncTime) : MaxSyncTime;
    // Spreads the gap over the adjust time. At speed 5 with 6 left for the unit and 4 for the
    // server, a middle point gives 2 / 5 + 1 = 1.4 for 1 second; a last point gives 1.5 for 0.8
    // seconds, so both arrive together.
    const float scale = std::clamp((selfDist - netDist) / (v * adjustTime) + 1.0f, 0.5f, 1.5f);
    SyncMove4Net(adjustTime, scale);
}

void SmoothMoveComponent::SyncMove4Net(float adjustTime, float scaleValue) {
    m_mode = Mode::SyncMove4Net;
    m_adjustTime = adjustTime;
    m_scaleValue = scaleValue;
}

float SmoothMoveComponent::UpdateMove4Sync(float time) {
    if (m_mode != Mode::SyncMove4Net) return time;
    if (m_adjustTime > time) {
        m_adjustTime -= time;
        return time * m_scaleValue;
    }
    // With 0.1 left at scale 1.4, a frame of 0.3 gives 0.1 * 1.4 + 0.2 = 0.34.
    const float scaled = time + m_adjustTime * m_scaleValue - m_adjustTime;
    m_adjustTime = 0;
    m_mode = Mode::None;
    return scaled;
}
