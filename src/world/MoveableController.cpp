/*
 * Places, turns and moves a world object, and takes it out of the game. The path calls record a
 * move type, raise the moving flag and pass the path to the FollowPath hook; OnFinishedMove or
 * EndPathMove later brings both back to rest. Facing is kept in m_targetQuaterion beside the
 * object's real rotation, and the two are written together. Animation and render effects are
 * optional components, so their uses test for null first.
 */
#include "world/MoveableController.h"

#include "app/AppGame.h"
#include "data/ObjectDef.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Transform.h"
#include "world/AnimationComponent.h"
#include "world/Locatable.h"
#include "world/RenderSFXComponent.h"
#include "world/UnitControllerHooks.h"

namespace {

constexpr float kGroundRayRaise = 2.5f;
constexpr float kFlyOutDistance = 3.0f;
constexpr float kFlyOutGroundRaise = 1.0f;
constexpr float kFlyOutGroundDepth = 10.0f;
constexpr float kFlyOutSpeed = 10.0f;
constexpr float kOutlineRedSeconds = 0.5f;
constexpr plaf::Vector3 kDown{0, -1, 0};

// A slot with no function gives 0, a mask with no layer bit set.
int32_t LayerMaskOf(plaf::HookSlot<int32_t()>& slot) { return AskHook<int32_t>(slot, 0); }

} // namespace

// The length test also keeps the division away from zero: (3, 0, 4) becomes (0.6, 0, 0.8), while
// (0, 0, 0.005) becomes the zero vector.
plaf::Vector3 MoveableController::NormalizedOrZero(const plaf::Vector3& v) {
    float length = v.Magnitude();
    return length < kMinDirectionLength ? plaf::Vector3{} : v * (1.0f / length);
}

MoveableController::MoveableController() = default;

// Defined here and not in the header, because deleting the unique_ptr's RenderSFXComponent needs
// the complete type, which the header only forward-declares.
MoveableController::~MoveableController() = default;

// --- life ---

void MoveableController::OnCreated() {
    LocatableController::OnCreated();
    m_targetQuaterion = GetTransform().Rotation();
}

void MoveableController::OnFrame() {
    AppGame* game = AppGame::Instance();
    // Taken before the base step, so that code run from there already reads this frame's value
    // through FrameDeltaTime. Without an AppGame the step is 0 and time stands still.
    mFrameDeltaTime = game ? game->RealDeltaTime(false) : 0;
    LocatableController::OnFrame();
}

void MoveableController::ConfigComponent() {
    LocatableController::ConfigComponent();
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    // A repeated call makes no second component, but it does bind the existing ones to this
    // controller again.
    if (!m_AnimationComponent && hooks.AddAnimationComponent)
        m_AnimationComponent = hooks.AddAnimationComponent(*GetGameObject());
    if (AnimationComponent* animation = m_AnimationComponent.Get()) animation->ConfigComponent(*this);
    if (!m_RenderSFXComponent && hooks.MakeRenderSFXComponent) m_RenderSFXComponent = hooks.MakeRenderSFXComponent();
    if (m_RenderSFXComponent) m_RenderSFXComponent->ConfigComponent(*this);
}

void MoveableController::OnDestroyed() {
    LocatableController::OnDestroyed();
    StopAllTasks();
}

void MoveableController::OnSceneLoadFinished() {
    LocatableController::OnSceneLoadFinished();
    SetPosition(PositionReal(), true);
}

void MoveableController::UnLoadAssetBundle() {
    if (m_RenderSFXComponent) m_RenderSFXComponent->UnLoadAssetBundle();
    LocatableController::UnLoadAssetBundle();
}

// --- ground and facing ---

void MoveableController::SetPosition(const plaf::Vector3& pos, bool isNeedCheckPhysics) {
    if (!isNeedCheckPhysics) {
        SetPositionReal(pos);
        return;
    }
    plaf::RaycastHit hit;
    int32_t mask = plaf::LayerMask::GetMask({"Default", "RefractLayer"});
    // The raised start lets an object sunk slightly into the ground find the surface above it. For
    // a pos at height 10 the ray starts at 12.5: ground at 12 lifts the object there, while ground
    // at 13 lies above the start and is missed.
    if (plaf::Physics::Raycast(pos + plaf::Vector3{0, kGroundRayRaise, 0}, kDown, plaf::Physics::Infinity, mask, &hit))
        SetPositionReal(hit.point);
}

void MoveableController::OnFinishedMove(bool isFinished) {
    (void)isFinished;
    // Tested before the type is reset, since afterwards it would hold for every move. A
    // knocked-back unit therefore does not go idle here, and a killed one keeps its dead state.
    if (m_eMoveType == MoveType::MT_IN_CONTROL) EnterAnimationState(STATE_ID::ACTION_STATE_IDLE);
    m_eMoveType = MoveType::MT_IN_CONTROL;
    m_isMoving = false;
}

void MoveableController::SetDirection(const plaf::Quaternion& quat, bool isImmi) {
    (void)isImmi;
    m_bSlerpQuaterion = false;
    m_targetQuaterion = quat;
    SetRotationReal(quat);
}

void MoveableController::SetDirection(const plaf::Vector3& dir, bool isImmi) {
    // Dropping y keeps the object upright: (3, 5, 4) turns it towards (3, 0, 4), and a purely
    // vertical direction such as (0, 1, 0) leaves the facing as it was.
    plaf::Vector3 flat{dir.x, 0, dir.z};
    if (flat.Magnitude() < kMinDirectionLength) return;
    SetDirection(plaf::LookRotation(flat), isImmi);
}

plaf::Vector3 MoveableController::Forward() const { return plaf::Rotate(m_targetQuaterion, {0, 0, 1}); }

void MoveableController::EnterAnimationState(STATE_ID state) {
    if (AnimationComponent* animation = m_AnimationComponent.Get()) animation->EnterState(state);
}

// --- path moves ---

void MoveableController::MoveByPath(const std::vector<plaf::Vector3>& movePath, float speed, STATE_ID stateId) {
    // Raised before the hook runs, so that a hook which finishes the move at once can lower it
    // again for good.
    m_isMoving = true;
    RunHook(UnitControllerHooks::Get().FollowPath, *this, movePath, speed, stateId);
}

void MoveableController::MovePath(const std::vector<plaf::Vector3>& movePath, float speed, float remainDest,
                                  STATE_ID stateId) {
    (void)remainDest;
    MovePathWithAnmi(movePath, speed, stateId);
}

void MoveableController::MovePathWithAnmi(const std::vector<plaf::Vector3>& movePath, float speed, STATE_ID id) {
    if (movePath.empty()) return;
    m_eMoveType = MoveType::MT_IN_CONTROL;
    MoveByPath(movePath, speed, id);
}

void MoveableController::MoveAuraOffset(const std::vector<plaf::Vector3>& movePath, float speed, bool back) {
    RunHook(UnitControllerHooks::Get().StopFindWay, *this);
    // The type is in place before MoveByPath, so whatever follows the path can tell an aura move
    // from ordinary movement.
    m_eMoveType = back ? MoveType::MT_AURA_OFFSET_BACK : MoveType::MT_AURA_OFFSET;
    MoveByPath(movePath, speed, STATE_ID::STATE_ID_NONE);
}

void MoveableController::MoveAuraOffsetEnd() { EndPathMove(); }

// Unlike OnFinishedMove this leaves the animation state alone.
void MoveableController::EndPathMove() {
    m_eMoveType = MoveType::MT_IN_CONTROL;
    m_isMoving = false;
}

void MoveableController::MoveFightOff(const std::vector<plaf::Vector3>& movePath, float speed, int32_t type) {
    RunHook(UnitControllerHooks::Get().StopFindWay, *this);
    m_eMoveType = MoveType::MT_FIGHT_OUT;
    STATE_ID state = STATE_ID::STATE_ID_NONE;
    if (type == kFightOffDead) {
        state = STATE_ID::ACTION_STATE_DEAD;
        EnterAnimationState(state);
    }
    MoveByPath(movePath, speed, state);
}

void MoveableController::StartKillFlyOut(const plaf::Vector3& dirVector) {
    // Flattened before it is scaled, so the full distance is covered along the ground: (0, 5, 2)
    // gives (0, 0, 1) and, from the origin, a target of (0, 0, 3). A direction without a usable
    // horizontal part gives zero, and the target is then the start.
    plaf::Vector3 direction = NormalizedOrZero({dirVector.x, 0, dirVector.z});
    plaf::Vector3 start = PositionReal();
    plaf::Vector3 target = start + direction * kFlyOutDistance;
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    plaf::RaycastHit hit;
    if (plaf::Physics::Raycast(start, direction, kFlyOutDistance, LayerMaskOf(hooks.WallLayerMask), &hit))
        target = hit.point;
    // Cast from the target as the wall test left it, so the unit lands on its own side of the
    // wall. The ray reaches from 1 above the target to 9 below it; with no ground there the target
    // keeps its height.
    if (plaf::Physics::Raycast(target + plaf::Vector3{0, kFlyOutGroundRaise, 0}, kDown, kFlyOutGroundDepth,
                               LayerMaskOf(hooks.GroundLayerMask), &hit))
        target = hit.point;
    MoveFightOff({target}, kFlyOutSpeed, kFightOffDead);
}

// --- effects and removal ---

void MoveableController::OutlineRed() {
    if (m_RenderSFXComponent) m_RenderSFXComponent->OutlineRed(kOutlineRedSeconds);
}

void MoveableController::Remove() {
    // Destruction waits for the end of the frame, which lets the steps below still use this
    // object.
    plaf::GameObject::Destroy(GetGameObject());
    if (AppGame* game = AppGame::Instance()) {
        game->RemoveGameObject(this);
        // The type is read from the data object, so m_locatable may be let go only after this.
        // Objects other than creatures pass null to the template map.
        bool isCreature = m_locatable && m_locatable->IsType(ObjectDef::OBJECT_TYPE::TYPE_CREATURE);
        game->RemoveCreatureTemplateMap(isCreature ? this : nullptr);
    }
    m_locatable.reset();
}
