#include "buffer/NetBuffer.h"
#include "world/PathMoveComponent.h"

void PathMoveComponent::ReadFromCreateUpdateMovePacket(NetBuffer& packet) {
    packet.Read(m_facePosition);
    ReadPath(packet);
    m_moveType = MoveType::MoveByServer;
}

void PathMoveComponent::ReadFromCreateUpdateTurnPacket(NetBuffer& packet) { packet.Read(m_targetDirection); }

void PathMoveComponent::StartMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isMoving = true;
    HandToSmoother(pos, dir);
    if (HasFacePosition()) m_isTurning = true;
}

void PathMoveComponent::SyncMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir, uint32_t index) {
    m_pathCount = index;
    HandToSmoother(pos, dir);
}

void PathMoveComponent::StopMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isMoving = false;
    m_isTurning = false;
    HandToSmoother(pos, dir);
}

void PathMoveComponent::ChangeMove4Net(int32_t type, NetBuffer& packet) {
    if (type == 0) {
        packet.Read(m_keepDistance);
    } else if (type == 1) {
        packet.Read(m_facePosition);
    }
}

void PathMoveComponent::StartTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isTurning = true;
    HandToSmoother(pos, dir);
}

void PathMoveComponent::SyncTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) { HandToSmoother(pos, dir); }

void PathMoveComponent::StopTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_isTurning = false;
    HandToSmoother(pos, dir);
}

void PathMoveComponent::HandToSmoother(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    m_netPos = pos;
    m_netDir = dir;
}
