#include "world/PathMoveComponent.h"

#include "buffer/NetBuffer.h"

void PathMoveComponent::ReadFromCreatePacket(NetBuffer& packet) {
    packet.Read(m_isMoving);
    if (m_isMoving) {
        packet.Read(m_facePosition);
        ReadPath(packet);
    }
    packet.Read(m_isTurning);
    if (m_isTurning) packet.Read(m_targetDirection);
}

void PathMoveComponent::StartMoveFromNavPath4Player(NetBuffer& packet) {
    ReadPath(packet);
    // A player's path has no point to keep facing.
    m_facePosition = plaf::Vector3{0, 2147483648.0f, 0};
    m_moveType = MoveType::MoveByPlayer;
    m_isMoving = true;
}

void PathMoveComponent::ClearStatus() {
    m_isMoving = false;
    m_isTurning = false;
    m_points.clear();
}

void PathMoveComponent::ReadPath(NetBuffer& packet) {
    packet.Read(m_targetPosition);
    packet.Read(m_keepDistance);
    packet.Read(m_pathCount);
    uint32_t pointCount = 0;
    packet.Read(pointCount);
    // Point by point: the count alone never sizes the list.
    m_points.clear();
    for (uint32_t i = 0; i < pointCount; ++i) m_points.push_back(packet.Read<plaf::Vector3>());
}
