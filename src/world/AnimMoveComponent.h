// Moves a unit along an animation-driven displacement (knock-backs, charges). This is the
// plain component the world objects make while the combat subsystem has not put its own in
// (WorldHooks::MakeAnimMoveComponent): it never animates.
#pragma once

class Unit;

class AnimMoveComponent {
public:
    // Only keeps the reference: the unit is still being built.
    explicit AnimMoveComponent(Unit& unit) : mUnit(unit) {}
    virtual ~AnimMoveComponent() = default;
    AnimMoveComponent(const AnimMoveComponent&) = delete;
    AnimMoveComponent& operator=(const AnimMoveComponent&) = delete;

    virtual bool IsAniming() const { return false; }
    // A displacement commanded by the server runs.
    virtual bool IsNetAniming() const { return false; }
    virtual void UpdateAnimMove() {}
    virtual void ClearStatus() {}

protected:
    Unit& mUnit;
};
