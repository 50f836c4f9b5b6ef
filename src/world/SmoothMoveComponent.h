// Smooths the corrections of a unit's position that arrive from the server. This is the
// plain component the world objects make while the movement subsystem has not put its own
// in (WorldHooks::MakeSmoothMoveComponent): it never runs a smooth move.
#pragma once

#include "platform/Math.h"

class Unit;

class SmoothMoveComponent {
public:
    // Only keeps the reference: the unit is still being built.
    explicit SmoothMoveComponent(Unit& unit) : mUnit(unit) {}
    virtual ~SmoothMoveComponent() = default;
    SmoothMoveComponent(const SmoothMoveComponent&) = delete;
    SmoothMoveComponent& operator=(const SmoothMoveComponent&) = delete;

    // A stop move from the server runs.
    virtual bool IsStopMove4NetMode() const { return false; }
    // A sync move from the server runs.
    virtual bool IsSyncMove4NetMode() const { return false; }
    virtual void UpdateMove4Stop(float /*dt*/) {}
    // Takes the time available and returns what is left.
    virtual float UpdateMove4Sync(float time) { return time; }
    virtual void Abort() {}
    // Brings the unit to the server's stop position and direction.
    virtual void StopMove4Net(const plaf::Vector3& netPos, const plaf::Vector3& netDir, bool isMoving) {
        (void)netPos, (void)netDir, (void)isMoving;
    }

protected:
    Unit& mUnit;
};
