// Catches a unit up with the server's position: either it speeds up or slows down the unit's
// path clock for a while (sync mode), or it glides the unit's net position to a stop
// position (stop mode, never longer than MaxStopTime). Every unit owns one
// (WorldHooks::MakeSmoothMoveComponent may put another in for tests). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

class Unit;

class SmoothMoveComponent {
public:
    enum class Mode : uint8_t { None = 0, StopMove4Net = 1, SyncMove4Net = 2 };
    static constexpr float MaxStopTime = 0.3f;
    static constexpr float MaxSyncTime = 1.0f;

    // Only keeps the reference: the unit is still being built.
    explicit SmoothMoveComponent(Unit& unit) : m_pOwner(unit) {}
    virtual ~SmoothMoveComponent() = default;
    SmoothMoveComponent(const SmoothMoveComponent&) = delete;
    SmoothMoveComponent& operator=(const SmoothMoveComponent&) = delete;

    // Stop mode toward `netPos`; the unit takes `netDir` at once.
    virtual void StopMove4Net(const plaf::Vector3& netPos, const plaf::Vector3& netDir, bool isMoving);
    // A clock scaling chosen from where the server says the unit is on `path` (route index of
    // path[0] is `startPathCount`, the point walked to `movePathCount`, which may advance by
    // one when the unit is already past it). `movePathCount` must name a held point.
    virtual void SyncMove4Net(const plaf::Vector3& netPos, const plaf::Vector3& netDir,
                              const std::vector<plaf::Vector3>& path, uint32_t startPathCount,
                              uint32_t& movePathCount);
    // The scaling from the unit's and the server's distance to the point walked to.
    void SyncMove4Net(float selfDist, float netDist, bool isLastPos);
    void SyncMove4Net(float adjustTime, float scaleValue);

    // The frame's movement time, scaled while sync time is left (only the remainder is
    // scaled in the last frame); sync mode ends when it is used up.
    virtual float UpdateMove4Sync(float time);
    virtual void UpdateMove4Stop(float dt);
    virtual void Abort() { m_mode = Mode::None; }

    virtual bool IsStopMove4NetMode() const { return m_mode == Mode::StopMove4Net; }
    virtual bool IsSyncMove4NetMode() const { return m_mode == Mode::SyncMove4Net; }
    bool IsStopMove4NetMoving() const { return m_isAnimMoving && IsStopMove4NetMode(); }

    Mode GetMode() const { return m_mode; }
    float AdjustTime() const { return m_adjustTime; }
    float ScaleValue() const { return m_scaleValue; }
    float MoveSpeed() const { return m_moveSpeed; }
    const plaf::Vector3& TargetPosition() const { return m_tgtPos; }

protected:
    Unit& m_pOwner;

private:
    Mode m_mode = Mode::None;
    plaf::Vector3 m_tgtPos;
    float m_moveSpeed = 0;
    bool m_isAnimMoving = false;
    float m_adjustTime = 0;
    float m_scaleValue = 1;
};
