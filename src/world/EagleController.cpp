/*
 * Moves the eagle once per frame according to the status its data object holds. OnFrame runs the
 * unit step and then UpdateEagleAction, which picks one status method; the flying ones choose a
 * target and a speed, StepToward cuts the step to the remaining distance and MoveBy applies it.
 * They all start from m_lastPos, which OnLateFrame must refresh after the frame's moves, or the
 * next step would begin at an old place. A rush sets m_isRushToTgt, which keeps PatrolAround from
 * moving the eagle until the rush stops.
 */
#include "world/EagleController.h"

#include <memory>

#include "data/DataRules.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "world/AnimationComponent.h"
#include "world/CompanionControllerSupport.h"
#include "world/MoveableController.h"

namespace {

// How far above its master the eagle leaves from.
constexpr float kDetachHeight = 3;
// Within this distance of its point an entering eagle stays put.
constexpr float kEnterPatrolReach = 0.1f;

} // namespace

EagleController::EagleController() {
    // These entries last only until LoadComplete replaces the whole list with the loaded model's
    // renderers.
    for (plaf::Renderer* renderer : emptyRenderers) mRenderer.emplace_back(renderer);
}

EagleController::~EagleController() = default;

std::shared_ptr<Locatable> EagleController::NewDataObject() const { return std::make_shared<Eagle>(); }

void EagleController::ConfigComponent() {
    UnitController::ConfigComponent();
    if (!m_selfEagle) return;
    // A model id of 0 means no model, so nothing is loaded, but the steps below still run.
    if (const CharPrototype* proto = m_selfEagle->GetProto(); proto && proto->modelId != 0)
        LoadResPathId(proto->modelId, proto->modelScale);
    SetLogicActive(m_selfEagle->isActive);
    m_pCfg = DataRules::GetGlobalValue(global_value_Id::DarkRavenTransition);
    // This sets m_lastAction to Patrol for the local player's eagle, so a different saved choice
    // is noticed and sent by the first PatrolAround.
    ChangeAction(Eagle::Action::Patrol);
}

void EagleController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    if (AnimationComponent* animation = GetAnimationComponent()) animation->ReInit();
    UnitController::LoadComplete(obj, params);
    mRenderer = companion::RenderersOf(mModleParent.Get());
}

void EagleController::ChangeAction(Eagle::Action action) {
    // For another player's eagle this returns before m_lastAction changes, so PatrolAround may
    // call it every frame without anything being sent.
    if (!m_selfEagle || !companion::IsLocalPlayerGuid(m_selfEagle->masterGuid())) return;
    EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    m_selfEagle->SendChangeAction(action);
    // Remembering the action stops PatrolAround from sending the same choice again on the next
    // frame.
    m_lastAction = action;
}

void EagleController::OnFrame() {
    UnitController::OnFrame();
    UpdateEagleAction();
}

void EagleController::OnLateFrame() { m_lastPos = PositionReal(); }

void EagleController::UpdateEagleAction() {
    if (!m_selfEagle) return;
    switch (m_selfEagle->CurStatus) {
    case Eagle::Status::Attach: return AttachOnMaster();
    case Eagle::Status::Patrol: return PatrolAround();
    case Eagle::Status::WaitAttach: return WaitAttach();
    case Eagle::Status::WaitDetach: return WaitDetach();
    case Eagle::Status::EnterPatrol: return EnterPatrol();
    case Eagle::Status::LeavePatrol: return LeavePatrol();
    }
}

// --- the move rule ---

plaf::Vector3 EagleController::StepToward(const plaf::Vector3& target, float speed) const {
    plaf::Vector3 direction = target - m_lastPos;
    plaf::Vector3 step = NormalizedOrZero(direction) * (speed * FrameDeltaTime());
    // Squared lengths give the same answer without a root. At speed 10 and a frame of 0.02 s the
    // step is 0.2; with 0.15 left, 0.04 > 0.0225, so the whole remaining 0.15 is returned.
    return step.SqrMagnitude() > direction.SqrMagnitude() ? direction : step;
}

void EagleController::MoveBy(const plaf::Vector3& step) {
    SetPositionReal(m_lastPos + step);
    // A zero step has no direction to face, so the eagle keeps its rotation.
    if (step.SqrMagnitude() > 0) SetRotationReal(plaf::LookRotation(NormalizedOrZero(step)));
}

void EagleController::EnterStateIfNot(STATE_ID state) {
    AnimationComponent* animation = GetAnimationComponent();
    // The check lets the status methods call this every frame without entering a running state
    // again.
    if (animation && animation->GetCurState() != state) animation->EnterState(state);
}

float EagleController::CatchUpSpeed(LocatableController& master) const {
    // A master that is not a MoveableController counts as standing still.
    auto* moving = dynamic_cast<MoveableController*>(&master);
    float speed = moving ? moving->GetRealSpeed() : 0;
    // The division is done in float, so fractions survive: a master speed of 6 and a key of 250
    // give 8.5. The surplus over the master's speed is what closes the gap while it runs.
    return speed + static_cast<float>(DataRules::GetGlobalValueKey(global_value_Id::DarkRavenTransition)) / 100.0f;
}

// --- the six statuses ---

void EagleController::AttachOnMaster() {
    EnterStateIfNot(STATE_ID::ACTION_STATE_IDLE);
    plaf::GameObject* point = m_selfEagle->GetAttachPoint();
    if (!point) return;
    const plaf::Transform& t = point->GetTransform();
    // The perch is copied directly instead of flown to, so the eagle keeps up with its master at
    // any speed.
    SetPositionReal(t.Position());
    SetRotationReal(t.Rotation());
}

void EagleController::PatrolAround() {
    std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (setting) {
        auto saved = static_cast<Eagle::Action>(setting->m_lastEagleAction_save);
        if (saved != m_lastAction) ChangeAction(saved);
    }
    // The saved choice is handled above this line, so a change made during a rush is still sent.
    if (m_isRushToTgt) return;
    if (AnimationComponent* animation = GetAnimationComponent()) animation->EnterState(STATE_ID::ACTION_STATE_FLY);
    plaf::Vector3 target = m_selfEagle->GetNetPosition();
    plaf::Vector3 step = StepToward(target, m_selfEagle->GetMoveSpeed());
    // A step shorter than the remaining way means the point is out of reach this frame. Otherwise
    // the eagle holds its place and only turns to the network direction, if that is not zero.
    if (step.SqrMagnitude() < (target - m_lastPos).SqrMagnitude()) {
        MoveBy(step);
    } else {
        const plaf::Vector3& facing = m_selfEagle->GetNetDirection();
        if (facing.SqrMagnitude() > 0) SetRotationReal(plaf::LookRotation(NormalizedOrZero(facing)));
    }
}

void EagleController::WaitAttach() {
    EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    LocatableController* master = m_selfEagle->GetMaster();
    plaf::GameObject* landing = m_selfEagle->GetMasterAttachPoint();
    if (!master || !landing) return;
    // The landing point moves with the master, so the target is read anew each frame and the speed
    // includes the master's own.
    FlyToward(landing->GetTransform().Position(), CatchUpSpeed(*master));
}

void EagleController::WaitDetach() {
    EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    LocatableController* master = m_selfEagle->GetMaster();
    if (!master) return;
    // A master at height 10 gives a target at height 13.
    FlyToward(master->PositionReal() + plaf::Vector3{0, kDetachHeight, 0}, m_selfEagle->GetMoveSpeed());
}

void EagleController::EnterPatrol() {
    EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    plaf::Vector3 target = m_selfEagle->GetNetPosition();
    // Returning before MoveBy also keeps the rotation, so the eagle does not turn about over tiny
    // differences.
    if ((target - m_lastPos).Magnitude() <= kEnterPatrolReach) return;
    FlyToward(target, m_selfEagle->GetMoveSpeed());
}

void EagleController::LeavePatrol() {
    EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    LocatableController* master = m_selfEagle->GetMaster();
    if (!master) return;
    plaf::GameObject* model = master->m_MeshObject.Get();
    // The model's own axes are preferred; the controller's object stands in while there is no
    // model.
    const plaf::Transform& t = model ? model->GetTransform() : master->GetGameObject()->GetTransform();
    // The target is one unit behind the master and one above: a master at the origin facing along
    // z gives (0, 1, -1).
    FlyToward(master->PositionReal() - t.Forward() + t.Up(), CatchUpSpeed(*master));
}

// --- the rush ---

void EagleController::StartRushToTarget(ObjGUID tgtGuid, float speed) {
    m_isRushToTgt = true;
    EnterStateIfNot(STATE_ID::ACTION_STATE_IDLE);
    // The base start ends a running rush through StopRushToTarget: that end must not undo
    // the flag and the idle state just set.
    m_startingRush = true;
    UnitController::StartRushToTarget(tgtGuid, speed);
    m_startingRush = false;
}

void EagleController::StopRushToTarget() {
    // While StartRushToTarget is inside the base start, only the base stop below runs.
    if (!m_startingRush) {
        m_isRushToTgt = false;
        // A cast in progress keeps its own animation state.
        if (!IsCastingSpell(true)) EnterStateIfNot(STATE_ID::ACTION_STATE_FLY);
    }
    UnitController::StopRushToTarget();
}
