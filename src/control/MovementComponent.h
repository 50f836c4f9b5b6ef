// The local player's movement: the per-frame walking step by the move vector over the
// navigation mesh (edge slide, the character probe, staying on the mesh and the walkable
// ground), the find-way to a point and the walk along its corners, the jump onto the mesh,
// flight and landing, the glide teleport, and the decision when the position is uploaded
// (40 while moving, at most every 0.2 s on the ground; 41 on a stop) and when the fly state
// is sent (38). Every player controller gets one; only the local player's stays enabled.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/CRSpline.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/NavMesh.h"
#include "platform/ObjectRef.h"

class Hero;
class MoveToAction;
class PlayerController;
class MoveableController;
class RenderSFXComponent;
class AnimationComponent;
namespace plaf {
class CharacterController;
}

enum class PlayerFlyState : int32_t { OnGround = 0, Fly1 = 1, Fly2 = 2, Fly3 = 3, Fly4 = 4 };
enum class PlayerFlySubState : int32_t { Fly = 0, Fall = 1 };
enum class MoveChangeType : int32_t { MoveChangeKeepDist = 0, MoveChangeFacePos = 1 };

class MovementComponent : public plaf::Component {
public:
    enum class MOVE_MEHTOD { CHAR_CONTROL = 0, CHAR_NAV = 1, CHAR_CLONE = 2 };

    // The current find-way: its destination, the distance to stop short, the mesh's path and
    // the corners left to walk.
    struct NavPathDest {
        plaf::Vector3 DestPos{};
        float RemainDistance = 0;
        std::unique_ptr<plaf::NavMeshPath> m_NavPath;
        std::vector<plaf::Vector3> m_pathList;
        void Clear();
    };

    static float Fly_Speed_1, Fly_Speed_2, Fly_Speed_3, Fly_Speed_4, Fly_Speed_Roll;
    static constexpr float s_OnGroundGravity = -10;
    static constexpr float s_fFlyCoolDownTotalTime = 12;
    static constexpr float s_fallForwardSpeed = 6;
    static constexpr float s_MaxFallSpeed = -16;
    // A find-way corner counts as reached within this distance in x and z.
    static constexpr float kCornerReachedDistance = 0.1f;
    // The prompt when no mesh is near enough to jump onto.
    static constexpr uint32_t kNoNavMeshTextId = 400001165;

    // --- configuration and life ---
    void ConfigComponent(MoveableController& controller);
    void SetMoveGo(plaf::GameObject* moveObject);
    void SetHero(Hero* hero) { MyHero = hero; }
    // Enables or disables the component (its per-frame step runs only while enabled).
    void SetEnabled(bool enabled);

    // --- movement input and queries ---
    void SetMoveDis(const plaf::Vector3& vec, bool enterState);
    const plaf::Vector3& GetMoveDis() const { return m_moveDis; }
    void RefreshSpeed(float speed);
    void ClearStatus() { m_moveDis = {}; }
    float GetRealSpeed() const;
    bool InAutoNaving() const { return m_eMoveMethod == MOVE_MEHTOD::CHAR_NAV; }
    MOVE_MEHTOD MoveMethod() const { return m_eMoveMethod; }
    void SwitchMoveMethod(MOVE_MEHTOD method) { m_eMoveMethod = method; }
    plaf::CharacterController* GetCharacterController() const { return m_CharacterController.Get(); }
    bool AlreadyMove() const { return m_alreadyMoved; }
    void AlreadyMove(bool moved) { m_alreadyMoved = moved; }
    bool CurStop() const { return m_CurStop; }
    float CURRENT_DELTA_TIME() const { return m_fCurDeltaTime; }
    // The nearest mesh position within 1 in area 1, or `pos` without one.
    static plaf::Vector3 GetPositionOnNavMesh(const plaf::Vector3& pos);
    // The probe's move by `moveDis` from its place; `returnPos` gets the result (for the
    // local player the probe's x and z at the requested height, never farther than the
    // move). The probe is put back where it was; the collision flags of its move.
    static uint32_t GetCharacterControllerMove(plaf::Vector3& returnPos, plaf::CharacterController* characterController,
                                               const plaf::Vector3& moveDis, bool isRemotePlayer);
    // The y Euler angle of the world rotation of the controller's model (its own object
    // without a model).
    static float ModelYaw(const MoveableController& controller);

    // --- find-way ---
    bool AutoFindWay(const plaf::Vector3& dest, float remainDistance);
    // The find-way to the run's current stage (a run without one goes to its destination
    // within its radius); where none is found, the jump onto the mesh, except for a tap on
    // the ground, which tries no jump.
    bool AutoFindWay(const MoveToAction& moveToAction);
    bool CheckPathWithCollision(const plaf::Vector3& startPos, std::vector<plaf::Vector3>& pathList,
                                float remainDistance);
    bool TeleportNavMeshAndAutoFindWay(const plaf::Vector3& dest, float remainDistance);
    void StopFindWay();
    const NavPathDest& GetNavPathDest() const { return m_NavPathDest; }

    // --- upload ---
    void NetSendInfo();

    // --- flight and glide ---
    bool IsFlying() const { return flying; }
    float GetYSpeed() const { return flying ? m_FlyUpSpeed : 0; }
    void BeginFlying();
    void FallDown() { flying = true; }
    void EndFlying();
    void SetFlyState(PlayerFlyState state, PlayerFlySubState subState);
    PlayerFlyState FlyState() const { return m_FlyState; }
    void OnEnterWater();
    void SetFlyCoolDownTime(float time) {
        if (time > m_fFlyCoolDownTime) m_fFlyCoolDownTime = time;
    }
    void ResetFlyCoolDownTime() { m_fFlyCoolDownTime = 0; }
    float FlyCoolDownTime() const { return m_fFlyCoolDownTime; }
    // Starts a glide along `spline` (its points from start to end) over `seconds`.
    void StartTeleport(const plaf::Vector3& startPos, const plaf::Vector3& destPos, std::vector<plaf::Vector3> spline,
                       float seconds);
    void UpdateTeleportToPos();
    void EndTeleport();
    bool IsInTeleport() const { return _IsInTeleport; }

    // --- fields ---
    Hero* MyHero = nullptr;
    bool flying = false;  // IsFlying
    plaf::Vector4 m_MoveData{};
    float m_lastSendTime = 0;
    float m_nextMoveTime = 0;
    bool m_bSendImmd = false;
    bool m_enterState = true;
    plaf::Vector3 m_lastMoveDir{};
    float m_FlyUpSpeed = 0;
    float m_FlyForwardSpeed = 10;
    float m_TargetForwardSpeed = 10;
    float m_FlyUncontrolableTime = 0;
    plaf::Vector3 m_flyMoveVelocity{};
    float m_Gravity = 9.8f;
    PlayerFlySubState m_FlySubState = PlayerFlySubState::Fly;
    float flyDampSpeed = 0;
    float flyDampDuration = 0.6f;
    bool m_bLastTimeOverRoad = true;
    int64_t m_jumpSfxHandle = -1;
    int64_t m_flySfxHandle = -1;
    bool m_AnimFlyChange = false;
    bool m_CameraChange = false;
    float _TeleportTime = 1;
    float _TeleportProgress = 0;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void UpdateMove();
    void UpdateWalk();
    void WalkPath();
    void _UpdateMove(plaf::Vector3 step);
    void UpdateFlyMove();
    void _UpdateFlyingMove(const plaf::Vector3& d);
    void UpdateFlying();
    void SendInfo();
    void EnterAnimation(int32_t state);
    plaf::Task WaitNextFrame(plaf::Vector3 dest, float remainDistance);
    float RealFrameTime() const;
    uint32_t NavMask() const;

    PlayerController* m_PlayerController = nullptr;
    MoveableController* m_Controller = nullptr;
    AnimationComponent* m_Animation = nullptr;
    RenderSFXComponent* m_RenderSFXComponent = nullptr;
    plaf::Ref<plaf::CharacterController> m_CharacterController;
    plaf::Vector3 m_moveDis{};
    bool m_alreadyMoved = false;
    bool m_CurStop = false;
    MOVE_MEHTOD m_eMoveMethod = MOVE_MEHTOD::CHAR_CONTROL;
    PlayerFlyState m_FlyState = PlayerFlyState::OnGround;
    float m_fFlyCoolDownTime = 0;
    float m_fCurDeltaTime = 0.03f;
    NavPathDest m_NavPathDest;
    bool _IsInTeleport = false;
    plaf::Vector3 m_TeleportDestPos{}, m_TeleportStartPos{};
    std::unique_ptr<CRSpline> m_InterSpline;
};
