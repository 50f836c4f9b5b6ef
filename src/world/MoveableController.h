// The controller of world objects that move and turn (every unit, and through it creatures,
// players, pets, eagles and spirits). On top of the controller base it owns the object's
// animation and render-effect components, the target facing, placing the object on the
// ground, the kind of the current path move, the knock-back of a killed unit and the
// object's own removal. The stepping along the server's paths is the data object's and the
// movement components'; this class only records what kind of move runs and ends it.
// Main thread only.
//
// Virtual operations it adds to the controller tree, in this order: SetPosition,
// GetRealSpeed, OnFinishedMove.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "world/AnimationComponentView.h"
#include "world/LocatableController.h"

class AnimationComponent;
class RenderSFXComponent;

class MoveableController : public LocatableController {
public:
    // The joystick or a tap aims a spell while movement is prevented.
    bool IsSpellwqsg() const { return m_isSpellwqsg; }
    enum class MoveType {
        MT_IN_CONTROL = 0,        // ordinary movement under the object's own control
        MT_FIGHT_OUT = 1,         // knocked back
        MT_SUCK = 2,              // pulled in
        MT_AURA_OFFSET = 3,       // moved out by an aura
        MT_AURA_OFFSET_BACK = 4,  // moved back by an aura
    };
    // The type of MoveFightOff that plays the dead state.
    static constexpr int32_t kFightOffDead = 4;

    // Vectors shorter than this give no direction.
    static constexpr float kMinDirectionLength = 0.01f;
    // `v` scaled to length 1; zero when it is shorter than kMinDirectionLength.
    static plaf::Vector3 NormalizedOrZero(const plaf::Vector3& v);

    MoveableController();
    ~MoveableController() override;

    // Adds the animation component once and binds it; makes the render-effect component
    // once and binds it.
    void ConfigComponent() override;
    // The base step, then the object is placed on the ground of the new scene.
    void OnSceneLoadFinished() override;
    // The render-effect component restores its materials first, then the base step.
    void UnLoadAssetBundle() override;

    // Without the check PositionReal becomes `pos`. With it a ray from 2.5 above `pos`
    // straight down, without limit, against "Default" and "RefractLayer" puts the object on
    // the hit point; without a hit the position stays.
    virtual void SetPosition(const plaf::Vector3& pos, bool isNeedCheckPhysics);
    virtual float GetRealSpeed() { return 3; }
    // A move that ends in control enters the idle state (with an animation component);
    // then the move type is MT_IN_CONTROL and the object stops moving.
    virtual void OnFinishedMove(bool isFinished);

    // --- facing: every turn is immediate ---
    void SetDirection(const plaf::Quaternion& quat, bool isImmi);
    // Flattened (y 0); shorter than 0.01 nothing happens.
    void SetDirection(const plaf::Vector3& dir, bool isImmi);
    const plaf::Quaternion& Rotation() const { return m_targetQuaterion; }
    plaf::Vector3 Forward() const;

    // --- path moves ---
    bool IsMoving() const { return m_isMoving; }
    void IsMoving(bool moving) { m_isMoving = moving; }
    // Raises the moving flag and hands the path to the movement components
    // (UnitControllerHooks::FollowPath), which call OnFinishedMove at its end.
    void MoveByPath(const std::vector<plaf::Vector3>& movePath, float speed, STATE_ID stateId);
    // With a non-empty path: move type MT_IN_CONTROL and MoveByPath; an empty path changes
    // nothing.
    void MovePath(const std::vector<plaf::Vector3>& movePath, float speed, float remainDest, STATE_ID stateId);
    void MovePathWithAnmi(const std::vector<plaf::Vector3>& movePath, float speed, STATE_ID id);
    void MoveAuraOffset(const std::vector<plaf::Vector3>& movePath, float speed, bool back);
    void MoveAuraOffsetEnd();
    void EndPathMove();
    // Move type MT_FIGHT_OUT; type 4 enters the dead state and moves in it.
    void MoveFightOff(const std::vector<plaf::Vector3>& movePath, float speed, int32_t type);
    // The knock-back of a killed unit: 3 along the flattened direction, stopped by the
    // scene's walls, landing on the ground found within 10 below a point 1 above the end.
    void StartKillFlyOut(const plaf::Vector3& dirVector);

    // A red outline of 0.5 s, when there is a render-effect component.
    void OutlineRed();
    // The object's own removal: destroyed at the end of the frame, unregistered
    // (REMOVE_OBJECT), out of the creature template map, and the data object let go.
    void Remove();

    AnimationComponent* GetAnimationComponent() const { return m_AnimationComponent.Get(); }
    RenderSFXComponent* GetRenderSFXComponent() const { return m_RenderSFXComponent.get(); }

    // --- fields ---
    MoveType m_eMoveType = MoveType::MT_IN_CONTROL;
    bool m_bIsDirUnAltered = false;  // set by the creature controller for some kinds

protected:
    // The base step, then the target facing is the object's current rotation.
    void OnCreated() override;
    // Takes the frame's real time step, then the base step (the lazy model load).
    void OnFrame() override;
    // The base step, then every task of the component stops.
    void OnDestroyed() override;

    // The frame's real time step (AppGame::RealDeltaTime), taken at the start of OnFrame.
    float FrameDeltaTime() const { return mFrameDeltaTime; }
    // The animation component enters `state`, when there is one.
    void EnterAnimationState(STATE_ID state);

    plaf::Ref<AnimationComponent> m_AnimationComponent;
    std::unique_ptr<RenderSFXComponent> m_RenderSFXComponent;
    plaf::Quaternion m_targetQuaterion{};
    // The smooth-turn flag: nothing sets it, every turn is immediate. m_isSpellwqsg: the
    // joystick or a tap aims a spell while movement is prevented.
    bool m_bSlerpQuaterion = false;
    bool m_isSpellwqsg = false;
    bool m_isMoving = false;

private:
    float mFrameDeltaTime = 0;
};
