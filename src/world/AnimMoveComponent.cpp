/*
 * Plays a server-driven straight move on the client. Start copies the record and raises both
 * flags, UpdateAnimMove places the unit from the elapsed time, and StopAnim4Net drops the flags
 * and hands the end pose to the smooth move.
 */
#include "world/AnimMoveComponent.h"

#include <algorithm>

#include "app/AppGame.h"
#include "buffer/NetBuffer.h"
#include "platform/Time.h"
#include "world/LocatableController.h"
#include "world/SmoothMoveComponent.h"
#include "world/Unit.h"

void AnimMoveComponent::ReadFromCreatePacket(NetBuffer& recvPacket) {
    AnimMoveRecord move;
    move.Read(recvPacket);
    Start(move);
}

void AnimMoveComponent::Start(const AnimMoveRecord& move) {
    m_startPos = move.startPos;
    m_dir = move.dir;
    m_lifeTime = move.lifeTime;
    m_speed = move.speed;
    m_isSetDir = move.isSetDir;
    // A move without its own direction keeps the unit facing as its controller shows it now.
    if (!m_isSetDir) {
        AppGame* app = AppGame::Instance();
        if (LocatableController* controller = app ? app->GetLocatableController(m_pOwner.Guid()) : nullptr) {
            m_pOwner.SetNetDirection(controller->DirectionReal());
        }
    }
    m_startTime = plaf::Time::RealtimeSinceStartup();
    m_isAniming = true;
    m_isNetAniming = true;
}

void AnimMoveComponent::UpdateAnimMove() {
    const double t = plaf::Time::RealtimeSinceStartup() - m_startTime;
    if (m_isSetDir) m_pOwner.SetNetDirection(m_dir);
    // The time is capped at the duration, so a late frame cannot overshoot: with 500 ms and speed
    // 4, a frame at 0.8 s still gives a factor of 2.
    const float flown = static_cast<float>(std::min(t, static_cast<double>(m_lifeTime) / 1000.0));
    m_pOwner.SetNetPosition(m_startPos + m_dir * (m_speed * flown));
    if (t * 1000.0 >= static_cast<double>(m_lifeTime)) StopAnim4Private();
}

void AnimMoveComponent::StopAnim4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isAniming = false;
    m_isNetAniming = false;
    m_pOwner.GetSmoothMoveComponent().StopMove4Net(pos, dir, false);
}

void AnimMoveComponent::ClearStatus() {
    m_isAniming = false;
    m_isNetAniming = false;
}
