/*
 * Moves another player's model between the server's records. A moving record only sets a target
 * ahead of the reported position and raises m_bInSmooth; the next frame that may move turns this
 * into a speed and a time budget, and Glide then walks the model until it arrives, is blocked or
 * runs out of time. A stop clears both the flag and the speed, so no later frame goes on with the
 * old glide. ConfigComponent has to link the controller before any record has an effect.
 */
#include "control/RemotePlayerComponent.h"

#include <algorithm>

#include "app/MathUtils.h"
#include "combat/records/SpellPrototypeView.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "control/PlayerController.h"
#include "platform/CharacterController.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace {

double Now() { return plaf::Time::RealtimeSinceStartup(); }

// The spell `unit` casts now, when its prototype is known.
const SpellPrototypeView* CastSpell(const Unit& unit) { return SpellPrototypeLookup::Find(unit.CurrentSpellId()); }

} // namespace

// The prediction time starts at 8 s, replacing the member's initial 3. The gap of the first record
// is measured from this moment.
void RemotePlayerComponent::OnCreated() {
    if (plaf::GameObject* model = GetGameObject())
        m_CharacterController = plaf::Ref<plaf::CharacterController>(
            model->GetComponentInChildren<plaf::CharacterController>(true));
    m_predictTime = 8;
    m_lastPack = Now();
}

void RemotePlayerComponent::OnDestroyed() {
    EffectManager* pool = EffectManager::Instance();
    // The handle -1 means no effect. It is reset after the removal, so a second call does not
    // remove anything again.
    if (pool && m_flySfxHandle != -1) pool->RemoveEffect(m_flySfxHandle);
    m_flySfxHandle = -1;
}

void RemotePlayerComponent::SetMoveGo(plaf::GameObject* moveObject) {
    m_moveGo = plaf::Ref<plaf::GameObject>(moveObject);
    // The search is repeated only when OnCreated found no collider, so one found earlier is kept.
    // Whichever it is, it ends up disabled.
    if (!m_CharacterController.Get() && moveObject)
        m_CharacterController = plaf::Ref<plaf::CharacterController>(
            moveObject->GetComponentInChildren<plaf::CharacterController>(true));
    if (plaf::CharacterController* cc = m_CharacterController.Get()) cc->plaf::Component::SetEnabled(false);
}

void RemotePlayerComponent::ConfigComponent(PlayerController& controller) {
    m_AnimationComponent = plaf::Ref<AnimationComponent>(controller.GetAnimationComponent());
    m_PlayerController = plaf::Ref<PlayerController>(&controller);
    m_player = LocatableLink<Player>(controller);
}

void RemotePlayerComponent::EnterAnimation(int stateId) {
    if (AnimationComponent* animation = m_AnimationComponent.Get()) animation->EnterState(static_cast<STATE_ID>(stateId));
}

void RemotePlayerComponent::PredictMove(const NetworkTransform& record, bool enterState) {
    PredictPosition(record, enterState);
}

// Handles a moving record by aiming ahead and a still one by placing the model. A spell that
// allows walking keeps its own animation, so the switch to run or idle is dropped for it.
void RemotePlayerComponent::PredictPosition(const NetworkTransform& record, bool enterState) {
    PlayerController* controller = m_PlayerController.Get();
    if (!controller) return;
    const Player* player = m_player.Get();
    if (player && controller->IsCastingSpell(true))
        if (const SpellPrototypeView* spell = CastSpell(*player)) enterState = enterState && !spell->IsCastMovable();
    const plaf::Vector3& p = record.Position();
    const float s = record.Speed();
    const float sy = record.SpeedY();
    if (s != 0 || sy != 0) {
        const plaf::Vector3 forward = plaf::Rotate(plaf::Euler(0, record.AngleY(), 0), {0, 0, 1});
        // Small differences are left for the glide to even out; only a gap of more than 3 units is
        // closed with a jump.
        if ((controller->PositionReal() - p).Magnitude() > kPlaceDistance) controller->SetPosition(p, false);
        // With a speed of 5 and a prediction time of 8, the target lies 40 units ahead of the
        // reported point, so the model keeps walking if the next record is late.
        m_smoothPos = p + forward * (m_predictTime * s);
        m_FlyUpSpeed = sy;
        m_bInSmooth = true;
        if (enterState && sy == 0) EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_RUN));
    } else {
        controller->SetPosition(p, true);
        m_bInSmooth = false;
        m_Speed = 0;
        if (enterState) EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_IDLE));
    }
    // Runs last, so this record was still extrapolated with the earlier prediction time.
    UpdatePredictTime();
}

void RemotePlayerComponent::UpdatePredictTime() {
    const double now = Now();
    const double gap = now - m_lastPack;
    if (gap > 1.0 || gap < 0.2) {
        m_lastPack = now;
        return;
    }
    // A gap of 0.5 s with a prediction time of 8 gives 7.98. The small step keeps a single late or
    // early record from shifting the target much.
    m_predictTime += gap > m_predictTime ? 0.02f : -0.02f;
    m_predictTime = std::clamp(m_predictTime, kMinPredictTime, kMaxPredictTime);
}

void RemotePlayerComponent::NetEndMove(const plaf::Vector3& position, float angleY, bool enterState) {
    m_bInSmooth = false;
    m_Speed = 0;
    PlayerController* controller = m_PlayerController.Get();
    if (!controller) return;
    if (enterState) {
        const Player* player = m_player.Get();
        const SpellPrototypeView* spell = player ? CastSpell(*player) : nullptr;
        // An ordinary cast keeps its animation when the player stops; without a cast, or during a
        // combo spell, the model goes to idle.
        if (!controller->IsCastingSpell(true) || (spell && spell->IsCombo()))
            EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_IDLE));
    }
    controller->SetPosition(position, true);
    controller->SetDirection(plaf::Euler(0, angleY, 0), true);
}

void RemotePlayerComponent::StopMove() {
    m_bInSmooth = false;
    m_Speed = 0;
    EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_IDLE));
}

void RemotePlayerComponent::OnFrame() {
    const float dt = plaf::Time::UnscaledDeltaTime();
    if (IsFlying()) m_FlyUpSpeed = std::max(m_FlyUpSpeed - m_Gravity * dt, s_MaxFallSpeed);
    PlayerController* controller = m_PlayerController.Get();
    const Player* player = m_player.Get();
    if (!controller || !player) return;
    if (player->IsType(ObjectDef::OBJECT_TYPE::TYPE_IMAGEPLAYER)) return;
    // StopMove clears the flag and the speed, so the rest of this frame finds nothing to glide.
    if (player->IsOutOfMove()) StopMove();
    bool canSwitch = true;
    if (controller->IsCastingSpell(true)) {
        const SpellPrototypeView* spell = CastSpell(*player);
        // During a cast that forbids walking, the frame ends before the pending target is read. It
        // stays pending and is taken up once the cast is over.
        if (!spell || !spell->IsCastMovable()) return;
        canSwitch = false;
    }
    if (m_bInSmooth) {
        const plaf::Vector3 d = m_smoothPos - controller->PositionReal();
        // The budget is the prediction time plus a small margin. For 40 units and a prediction
        // time of 8 that is a little over 8.1 s, so the model moves at about 4.9, slightly slower
        // than the reported 5.
        m_moveMaxTime = SMOOTH_TIME_FOR_PLAYER + m_predictTime + dt;
        m_Speed = d.Magnitude() / m_moveMaxTime;
        if (!IsFlying() && canSwitch) EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_RUN));
        m_bInSmooth = false;
    }
    if (m_Speed != 0) Glide(dt, canSwitch);
}

// Makes one frame's step and tells whether the new point was accepted. The controller must exist,
// which OnFrame checks before the call.
bool RemotePlayerComponent::Glide(float dt, bool canSwitch) {
    PlayerController& controller = *m_PlayerController.Get();
    const plaf::Vector3 start = controller.PositionReal();
    const float startDist = (m_smoothPos - start).Magnitude();
    m_moveMaxTime -= dt;
    m_SpeedDir = MathUtils::Normalized(m_smoothPos - start);
    plaf::Vector3 step = m_SpeedDir * (m_Speed * dt) + plaf::Vector3{0, GetYSpeed() * dt, 0};
    const uint32_t mask = Hero::Instance().NavAreaMask();
    plaf::NavMeshHit hit;
    if (plaf::NavMesh::Raycast(start, start + step, hit, mask)) {
        const plaf::Vector3 n = MathUtils::Normalized(hit.normal);
        // Takes out the part of the step that runs into the mesh edge, so the model slides along
        // it. A step of (3, 0, 4) against a normal of (0, 0, -1) becomes (3, 0, 0).
        step = step - n * MathUtils::Dot(step, n);
    }
    plaf::Vector3 target = start;
    MovementComponent::GetCharacterControllerMove(target, m_CharacterController.Get(), step, true);
    // Only a point the mesh holds in exactly the same x and z is taken.
    plaf::NavMeshHit onMesh;
    const bool kept = plaf::NavMesh::SamplePosition(target, onMesh, 1.0f, mask) && onMesh.position.x == target.x &&
                      onMesh.position.z == target.z;
    const plaf::Vector3 placed = kept ? target : start;
    controller.SetPosition(placed, !IsFlying());
    // A step that brings the model no closer ends the glide. This catches a refused point, where
    // the distance stays equal, and an overshoot: with 0.1 left, a step of 0.3 lands 0.2 beyond
    // the target.
    if ((m_smoothPos - controller.PositionReal()).Magnitude() >= startDist) {
        m_Speed = 0;
        if (!IsFlying() && canSwitch) EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_IDLE));
    }
    // The time limit applies only while animations may switch, so during a walkable cast the glide
    // can outlast its budget.
    if (m_moveMaxTime < 0 && canSwitch) {
        m_Speed = 0;
        EnterAnimation(static_cast<int>(STATE_ID::ACTION_STATE_IDLE));
        m_SpeedDir = {};
    }
    // A zero horizontal direction has no facing, so the model keeps the one it has.
    if (m_SpeedDir.x != 0 || m_SpeedDir.z != 0) controller.SetDirection(m_SpeedDir, true);
    return kept;
}
