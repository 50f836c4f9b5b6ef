/*
 * Applies network movement and turn messages to a unit's path state and passes the result to its
 * smoother. Moves go through HandToSmootherPath, stops and turns through HandToSmootherStop; both
 * record the network position and direction first. A path reaches the smoother only while points
 * are held, the path is unfinished and the index is not before the first held point, whereas a
 * stop or turn goes through unconditionally.
 */
#include "buffer/NetBuffer.h"
#include "world/PathMoveComponent.h"
#include "world/SmoothMoveComponent.h"
#include "world/Unit.h"

void PathMoveComponent::StartMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isMoving = true;
    HandToSmootherPath(pos, dir);
    if (IsFacePos()) StartTurnByMoving(m_facePos - m_pOwner.GetNetPosition());
}

void PathMoveComponent::SyncMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir, uint32_t movePathCount) {
    // The sum is taken in 64 bits so that a start index near the 32-bit limit cannot wrap. With
    // start 10 and 4 points held, 10 to 14 pass, 14 being one past the last point; other values
    // throw before any state changes.
    const uint64_t end = static_cast<uint64_t>(m_iStartPathCount) + m_fMovePath.size();
    if (movePathCount < m_iStartPathCount || movePathCount > end)
        throw PathBlockError("path sync: point index " + std::to_string(movePathCount) + " outside the points held [" +
                             std::to_string(m_iStartPathCount) + ", " + std::to_string(end) + "]");
    m_iMovePathCount = movePathCount;
    HandToSmootherPath(pos, dir);
}

void PathMoveComponent::StopMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isMoving = false;
    m_isTurning = false;
    HandToSmootherStop(pos, dir, true);
}

void PathMoveComponent::ChangeMove4Net(int32_t type, NetBuffer& packet) {
    if (type == MoveChangeKeepDist) {
        packet.Read(m_keepDist);
    } else if (type == MoveChangeFacePos) {
        packet.Read(m_facePos);
    }
}

void PathMoveComponent::StartTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isTurning = true;
    // Passing the smoother's own flag back keeps it unchanged by a turn; StopMove4Net passes true
    // instead.
    HandToSmootherStop(pos, dir, m_pOwner.GetSmoothMoveComponent().IsStopMove4NetMoving());
}

void PathMoveComponent::SyncTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    HandToSmootherStop(pos, dir, m_pOwner.GetSmoothMoveComponent().IsStopMove4NetMoving());
}

void PathMoveComponent::StopTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isTurning = false;
    HandToSmootherStop(pos, dir, m_pOwner.GetSmoothMoveComponent().IsStopMove4NetMoving());
}

void PathMoveComponent::HandToSmootherPath(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_netPos = pos;
    m_netDir = dir;
    if (m_fMovePath.empty() || IsFinished() || m_iMovePathCount < m_iStartPathCount) return;
    m_pOwner.GetSmoothMoveComponent().SyncMove4Net(pos, dir, m_fMovePath, m_iStartPathCount, m_iMovePathCount);
}

void PathMoveComponent::HandToSmootherStop(const plaf::Vector3& pos, const plaf::Vector3& dir, bool isMoving) {
    m_netPos = pos;
    m_netDir = dir;
    m_pOwner.GetSmoothMoveComponent().StopMove4Net(pos, dir, isMoving);
}
