// Moves a unit along a path of points and turns it toward a direction. This is the plain
// component the world objects make while the movement subsystem has not put its own in
// (WorldHooks::MakePathMoveComponent): it reads and keeps the path blocks, and its steps
// consume no time and move nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

class NetBuffer;
class Unit;

class PathMoveComponent {
public:
    // Only keeps the reference: the unit is still being built.
    explicit PathMoveComponent(Unit& unit) : mUnit(unit) {}
    virtual ~PathMoveComponent() = default;
    PathMoveComponent(const PathMoveComponent&) = delete;
    PathMoveComponent& operator=(const PathMoveComponent&) = delete;

    // The path block of a create block: bool moving; when moving Vector3 face position,
    // Vector3 target position, f32 keep distance, u32 path count, u32 point count and that
    // many Vector3 points; bool turning; when turning Vector3 target direction. A block cut
    // short throws NetBufferOutOfRange; what was read stays.
    virtual void ReadFromCreatePacket(NetBuffer& packet);
    // A player's move: Vector3 target position, f32 keep distance, u32 path count, u32 point
    // count and the points; the unit is then moving.
    virtual void StartMoveFromNavPath4Player(NetBuffer& packet);

    virtual bool IsMoving() const { return m_isMoving; }
    virtual bool IsTurning() const { return m_isTurning; }
    // Each takes the time available and returns what is left.
    virtual float UpdateTurn(float time) { return time; }
    virtual float UpdateMove(float time) { return time; }
    // Neither moving nor turning, no points.
    virtual void ClearStatus();
    // The local player's movement object.
    virtual void SetMovementObjActive(bool /*active*/) {}

    // --- the server's relays (PathMoveComponentNet.cpp) ---
    // A unit's move: Vector3 face position, then the path block of a player's move.
    void ReadFromCreateUpdateMovePacket(NetBuffer& packet);
    // Vector3 target direction.
    void ReadFromCreateUpdateTurnPacket(NetBuffer& packet);
    // Moving, from the reported position and direction; turning too when the move has a
    // face position (its y below 2147483648).
    virtual void StartMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void SyncMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir, uint32_t index);
    // Neither moving nor turning, settled at the reported position.
    virtual void StopMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    // MoveChangeKeepDist (0) reads f32 keep distance, MoveChangeFacePos (1) Vector3 face
    // position; other types read nothing.
    void ChangeMove4Net(int32_t type, NetBuffer& packet);
    virtual void StartTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void SyncTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void StopTurn4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);

    // Who started the running move: the server for a unit, a player's own path.
    enum class MoveType : uint8_t { MoveByServer = 0, MoveByPlayer = 1 };
    MoveType GetMoveType() const { return m_moveType; }
    bool HasFacePosition() const { return m_facePosition.y < 2147483648.0f; }
    // The last state handed to the smoother (its smoothing comes with the path mover proper).
    const plaf::Vector3& NetPosition() const { return m_netPos; }
    const plaf::Vector3& NetDirection() const { return m_netDir; }

    const plaf::Vector3& FacePosition() const { return m_facePosition; }
    const plaf::Vector3& TargetPosition() const { return m_targetPosition; }
    float KeepDistance() const { return m_keepDistance; }
    uint32_t PathCount() const { return m_pathCount; }
    const std::vector<plaf::Vector3>& Points() const { return m_points; }
    const plaf::Vector3& TargetDirection() const { return m_targetDirection; }

protected:
    Unit& mUnit;

private:
    // Target position, keep distance, path count, point count and the points.
    void ReadPath(NetBuffer& packet);
    void HandToSmoother(const plaf::Vector3& pos, const plaf::Vector3& dir);

    bool m_isMoving = false;
    bool m_isTurning = false;
    plaf::Vector3 m_facePosition;
    plaf::Vector3 m_targetPosition;
    float m_keepDistance = 0;
    uint32_t m_pathCount = 0;
    std::vector<plaf::Vector3> m_points;
    plaf::Vector3 m_targetDirection;
    MoveType m_moveType = MoveType::MoveByServer;
    plaf::Vector3 m_netPos;
    plaf::Vector3 m_netDir;
};
