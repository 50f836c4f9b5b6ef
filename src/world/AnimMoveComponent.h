// Moves a unit along a straight line that a spell drives on the server: the start message
// (180) gives start point, direction, speed and duration, the stop message (181) the end
// pose. While the server's move is on the unit's own path move is not advanced and the hero
// does not report its position. Every unit makes one (WorldHooks::MakeAnimMoveComponent lets
// tests put their own in). Main thread only.
#pragma once

#include <cstdint>

#include "net/NetMessage.h"
#include "platform/Math.h"

class NetBuffer;
class Unit;

// The move record of message 180, after the unit's identifier.
struct AnimMoveRecord : NetMessage {
#define ANIMMOVERECORD_FIELDS(F) F(startPos, vec3) F(dir, vec3) F(lifeTime, u32) F(speed, f32) F(isSetDir, bool)
    NET_RECORD(AnimMoveRecord, ANIMMOVERECORD_FIELDS)
};

class AnimMoveComponent {
public:
    // Only keeps the reference: the unit is still being built.
    explicit AnimMoveComponent(Unit& pOwner) : m_pOwner(pOwner) {}
    virtual ~AnimMoveComponent() = default;
    AnimMoveComponent(const AnimMoveComponent&) = delete;
    AnimMoveComponent& operator=(const AnimMoveComponent&) = delete;

    // Reads the move record and starts the move (a running one starts afresh).
    void ReadFromCreatePacket(NetBuffer& recvPacket);
    void Start(const AnimMoveRecord& move);
    // One frame: the net position along the line on the real clock, the direction only
    // when the move sets it.
    virtual void UpdateAnimMove();
    // The client's part ends (duration reached); the unit rests until the server's stop.
    void StopAnim4Private() { m_isAniming = false; }
    // The server ends the move: the smooth move brings the unit to the end pose.
    void StopAnim4Net(const plaf::Vector3& pos, const plaf::Vector3& dir);
    virtual void ClearStatus();

    virtual bool IsAniming() const { return m_isAniming; }
    // A displacement commanded by the server runs.
    virtual bool IsNetAniming() const { return m_isNetAniming; }

protected:
    Unit& m_pOwner;

private:
    plaf::Vector3 m_startPos{};
    plaf::Vector3 m_dir{};
    uint32_t m_lifeTime = 0;
    float m_speed = 0;
    bool m_isSetDir = false;
    double m_startTime = 0;
    bool m_isAniming = false;
    bool m_isNetAniming = false;
};
