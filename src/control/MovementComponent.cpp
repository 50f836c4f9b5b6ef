/*
 * Moves a character frame by frame and decides when its new position goes to the server. Input
 * arrives as a move vector (SetMoveDis), a destination (AutoFindWay), a flight or a glide, and
 * OnFrame carries out whichever is active. The movers do not send positions themselves: they leave
 * m_alreadyMoved, m_CurStop and m_bSendImmd for SendInfo, which picks a move or a stop message and
 * then clears them. ConfigComponent has to come first, because walking, find-way and upload all
 * return early without a controller.
 */
#include "control/MovementComponent.h"

#include <algorithm>
#include <cmath>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "control/HeroController.h"
#include "control/MovementMessages.h"
#include "control/PlayerController.h"
#include "data/DataManager.h"
#include "hud/PromptBoxMgr.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/CharacterController.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "ui/ports/MoveToAction.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

float MovementComponent::Fly_Speed_1 = 6;
float MovementComponent::Fly_Speed_2 = 10;
float MovementComponent::Fly_Speed_3 = 18;
float MovementComponent::Fly_Speed_4 = 100;
float MovementComponent::Fly_Speed_Roll = 20;

namespace {

using plaf::Vector3;

// Seconds that must pass between two uploads on the ground, unless m_bSendImmd is set.
constexpr float kUploadInterval = 0.2f;
// Added to the time of an upload to give m_nextMoveTime. With an upload at 10.0 that is 11.0,
// while the 0.2 s interval is already over after 10.2, so the interval sets the pace.
constexpr float kUploadKeepAlive = 1.0f;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
// A zero vector comes back as zero instead of being divided by its length, so callers can pass "no
// input" or two equal points without a check.
Vector3 Normalized(const Vector3& v) {
    const float length = v.Magnitude();
    return length > 0 ? v * (1.0f / length) : Vector3{};
}
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float MovementComponentDistance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
// Exact comparison: a very small move vector still counts as movement, and only a true zero means
// stop.
bool IsZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

using plaf::Mathf::SmoothDamp;

void PostAutoCombatStateChange(const Hero* hero) {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::AUTO_COMBAT_STATE_CHANGE, hero ? hero->Guid().value : 0);
}

} // namespace

// Keeps the NavMeshPath object and drops only its corners, so the next search can reuse it.
void MovementComponent::NavPathDest::Clear() {
    DestPos = {};
    RemainDistance = 0;
    m_pathList.clear();
    if (m_NavPath) m_NavPath->ClearCorners();
}

// --- configuration and life ---

void MovementComponent::ConfigComponent(MoveableController& controller) {
    m_Controller = &controller;
    m_PlayerController = dynamic_cast<PlayerController*>(&controller);
    m_Animation = controller.GetAnimationComponent();
    m_RenderSFXComponent = controller.GetRenderSFXComponent();
}

// Reuses the object's probe or adds one. It is kept disabled and is switched on only for the
// duration of a Move in GetCharacterControllerMove. A null object leaves the former probe in
// place.
void MovementComponent::SetMoveGo(plaf::GameObject* moveObject) {
    if (!moveObject) return;
    auto* probe = moveObject->GetComponent<plaf::CharacterController>();
    if (!probe) probe = moveObject->AddComponent<plaf::CharacterController>();
    probe->plaf::Component::SetEnabled(false);
    m_CharacterController = plaf::Ref<plaf::CharacterController>(probe);
}

void MovementComponent::SetEnabled(bool enabled) {
    plaf::Component::SetEnabled(enabled);
}

// AutoFindWay dereferences m_NavPath without a check, so the path object has to exist before the
// first search.
void MovementComponent::OnCreated() { m_NavPathDest.m_NavPath = std::make_unique<plaf::NavMeshPath>(); }

void MovementComponent::OnFirstFrame() {
    m_nextMoveTime = 0;
    m_alreadyMoved = false;
    m_CurStop = false;
    m_jumpSfxHandle = -1;
}

// Enabling the component does not enable the probe, which stays off between moves.
void MovementComponent::OnEnabled() {
    if (plaf::CharacterController* probe = m_CharacterController.Get()) probe->plaf::Component::SetEnabled(false);
}

void MovementComponent::OnDisabled() {
    if (plaf::CharacterController* probe = m_CharacterController.Get()) probe->plaf::Component::SetEnabled(false);
}

void MovementComponent::OnDestroyed() {
    // The effect pool has no removal yet: the handles are only let go.
    m_jumpSfxHandle = -1;
    m_flySfxHandle = -1;
}

// The order matters. The glide comes after the walking step so that its spline position wins,
// UpdateFlying changes the vertical speed that the next frame's flight step will use, and SendInfo
// comes last so that it reads the position this frame ended on.
void MovementComponent::OnFrame() {
    UpdateMove();
    UpdateTeleportToPos();
    UpdateFlying();
    SendInfo();
}

float MovementComponent::RealFrameTime() const {
    if (const AppGame* app = AppGame::Instance()) return app->RealDeltaTime(false);
    return plaf::Time::UnscaledDeltaTime();
}

uint32_t MovementComponent::NavMask() const {
    const Unit* unit = m_Controller ? m_Controller->GetLocatable<Unit>() : nullptr;
    return unit ? unit->NavAreaMask() : plaf::NavMesh::AllAreas;
}

void MovementComponent::EnterAnimation(int32_t state) {
    if (AnimationComponent* animation = m_Controller ? m_Controller->GetAnimationComponent() : nullptr)
        animation->EnterState(static_cast<STATE_ID>(state));
}

// --- movement input and queries ---

void MovementComponent::SetMoveDis(const Vector3& vec, bool enterState) {
    m_moveDis = vec;
    if (!IsZero(vec)) {
        if (enterState && m_FlyState == PlayerFlyState::OnGround)
            EnterAnimation(static_cast<int32_t>(STATE_ID::ACTION_STATE_RUN));
        m_alreadyMoved = true;
        m_CurStop = false;
        return;
    }
    if (enterState) {
        if (m_FlyState == PlayerFlyState::OnGround) EnterAnimation(static_cast<int32_t>(STATE_ID::ACTION_STATE_IDLE));
        m_enterState = true;
    } else {
        m_enterState = false;
    }
    m_alreadyMoved = true;
    // In flight, letting go of the stick is no stop, since the character keeps gliding or falling.
    // EndFlying requests the stop upload on landing.
    if (flying) return;
    m_bSendImmd = true;
    m_CurStop = true;
    if (m_PlayerController) m_PlayerController->ChackChoosedTarget(ObjGUID::ObjGUID_NULL, false);
}

// The vector's length is the speed, so a speed change rescales it and keeps the direction: (3, 0,
// 4) at speed 10 becomes (6, 0, 8). A standing character stays at zero.
void MovementComponent::RefreshSpeed(float speed) {
    if (!IsZero(m_moveDis)) m_moveDis = Normalized(m_moveDis) * speed;
}

float MovementComponent::GetRealSpeed() const { return m_PlayerController ? m_PlayerController->GetRealSpeed() : 0; }

Vector3 MovementComponent::GetPositionOnNavMesh(const Vector3& pos) {
    plaf::NavMeshHit hit;
    return plaf::NavMesh::SamplePosition(pos, hit, 1, 1) ? hit.position : pos;
}

float MovementComponent::ModelYaw(const MoveableController& controller) {
    const plaf::GameObject* model = controller.m_MeshObject.Get();
    const plaf::Transform& transform = model ? model->GetTransform() : controller.GetTransform();
    return plaf::EulerAngles(transform.Rotation()).y;
}

// Tries the move with the probe, reads where it ended and puts it back, so the caller decides
// whether to apply the result. Without a probe the move is added to returnPos unchecked, which is
// why callers fill returnPos with the start position first.
uint32_t MovementComponent::GetCharacterControllerMove(Vector3& returnPos, plaf::CharacterController* cc,
                                                       const Vector3& moveDis, bool isRemotePlayer) {
    if (!cc) {
        returnPos = returnPos + moveDis;
        return plaf::CollisionFlags::None;
    }
    plaf::Transform& transform = cc->GetTransform();
    const Vector3 p0 = transform.Position();
    returnPos = p0;
    cc->plaf::Component::SetEnabled(true);
    const uint32_t flags = cc->Move(moveDis);
    cc->plaf::Component::SetEnabled(false);
    const Vector3 p1 = transform.Position();
    Vector3 r = p0 + moveDis;
    if (!isRemotePlayer) {
        // Obstacles shorten x and z, but the height is taken as requested, so the probe stepping
        // up or down has no effect. For a move of (1, 0, 0) stopped at 0.4, the result is 0.4 from
        // the start. If the probe was pushed farther than the move is long, the plain move is used
        // instead.
        r = {p1.x, p0.y + moveDis.y, p1.z};
        if (MovementComponentDistance(r, p0) > moveDis.Magnitude()) r = p0 + moveDis;
    }
    transform.SetLocalPosition({});
    transform.SetPosition(p0);
    returnPos = r;
    return flags;
}

// --- the walking step ---

void MovementComponent::UpdateMove() {
    if (flying) {
        UpdateFlyMove();
        return;
    }
    UpdateWalk();
}

void MovementComponent::UpdateWalk() {
    if (!m_PlayerController) return;
    // Also read by WalkPath, so it must be set before the call below.
    m_fCurDeltaTime = RealFrameTime();
    if (m_eMoveMethod == MOVE_MEHTOD::CHAR_NAV) {
        if (IsZero(m_moveDis)) {
            // WalkPath advances the find-way only while no move vector is set.
            WalkPath();
            return;
        }
        // A move vector given during a find-way counts for one frame.
        const Vector3 step = Normalized(Flat(m_moveDis)) * (m_fCurDeltaTime * m_PlayerController->GetRealSpeed());
        _UpdateMove(step);
        m_moveDis = {};
        return;
    }
    if (IsZero(m_moveDis)) return;
    Unit* unit = m_PlayerController->GetLocatable<Unit>();
    if (!unit || !unit->HasMoveOwnership4Frame() || !unit->CanSyncPosition2Server() || unit->IsOutOfMove()) return;
    // Here the vector is a velocity and is multiplied by the unit's own move time. In the find-way
    // branch above only its direction counts, and the speed comes from GetRealSpeed.
    _UpdateMove(m_moveDis * unit->GetMoveDeltaTime());
}

// The find-way's own walk: towards the next corner at the real speed, facing the leg; the
// last corner ends the find-way and the controller's move. It is the hero's path walk, so
// the unit's net transform goes with it, as it does with the path mover's: the path stop
// sent at the end and the move-to stage check read it.
void MovementComponent::WalkPath() {
    std::vector<Vector3>& corners = m_NavPathDest.m_pathList;
    Unit* unit = m_PlayerController->GetLocatable<Unit>();
    if (!unit || !unit->HasMoveOwnership4Frame() || unit->IsOutOfMove()) return;
    // Tests x and z separately and ignores height, so a corner above or below the character on a
    // slope still counts as reached.
    const auto reached = [this, &corners] {
        const Vector3 position = GetTransform().Position();
        return !corners.empty() && std::fabs(corners.front().x - position.x) <= kCornerReachedDistance &&
               std::fabs(corners.front().z - position.z) <= kCornerReachedDistance;
    };
    while (reached()) corners.erase(corners.begin());
    if (!corners.empty()) {
        const Vector3 leg = Flat(corners.front() - GetTransform().Position());
        const float length = leg.Magnitude();
        // Never goes past the corner: with 0.3 left and 0.1 s at speed 5, the step is 0.3 and not
        // 0.5. The remaining 0.2 is not carried over to the next leg.
        const float travel = std::min(length, m_fCurDeltaTime * m_PlayerController->GetRealSpeed());
        if (length > 0) {
            m_PlayerController->SetDirection(leg, true);
            _UpdateMove(leg * (travel / length));
        }
        while (reached()) corners.erase(corners.begin());
    }
    unit->RelocateNetTransform(m_PlayerController->PositionReal(), m_PlayerController->DirectionReal());
    if (!corners.empty()) return;
    // StopFindWay leaves CHAR_NAV and clears the corners but requests no upload. SetMoveDis with
    // zero then marks the stop as immediate, so SendInfo can send it in this same frame, and the
    // controller is told last, when the state is already settled.
    StopFindWay();
    SetMoveDis({}, true);
    m_PlayerController->OnFinishedMove(true);
}

// Applies one step on the ground in stages: slide along the mesh edge, probe for obstacles, reject
// a result off the mesh, then take the height from the walkable ground.
void MovementComponent::_UpdateMove(Vector3 step) {
    if (step.x != 0 || step.z != 0) {
        m_alreadyMoved = true;
        m_CurStop = false;
    }
    if (m_eMoveMethod != MOVE_MEHTOD::CHAR_NAV && m_alreadyMoved)
        m_Controller->SetDirection(Normalized({step.x, 1, step.z}), true);
    const Vector3 start = GetTransform().Position();
    const uint32_t mask = NavMask();
    plaf::NavMeshHit edge;
    // Removes the part of the step that points into the edge. A step of (1, 0, 1) against an edge
    // with normal (-1, 0, 0) has a dot product of -1 and becomes (0, 0, 1), a slide along the
    // edge.
    if (plaf::NavMesh::Raycast(start, start + step, edge, mask)) step = step - edge.normal * Dot(step, edge.normal);
    Vector3 p = start;
    GetCharacterControllerMove(p, m_CharacterController.Get(), step, false);
    plaf::NavMeshHit onMesh;
    // The nearest mesh point has the same x and z only if the position is on the mesh. Otherwise
    // the whole step is given up and the character stays at the start.
    if (!plaf::NavMesh::SamplePosition(p, onMesh, 1, mask) || onMesh.position.x != p.x || onMesh.position.z != p.z)
        p = start;
    plaf::RaycastHit ground;
    // The ray starts 3 above the position so that ground rising under the step is still hit from
    // above. If nothing is hit, the position is used as it is.
    const Vector3 point = plaf::Physics::Raycast({p.x, p.y + 3, p.z}, {0, -1, 0}, plaf::Physics::Infinity,
                                                 AppGame::WalkableLayersMask(), &ground)
                              ? ground.point
                              : p;
    if (m_PlayerController) m_PlayerController->SetPosition(point, false);
    else GetTransform().SetPosition(point);
    // The displacement that really happened, after sliding, rejection and the ground height, not
    // the requested step.
    m_lastMoveDir = GetTransform().Position() - start;
    if (m_PlayerController) m_PlayerController->UpdateSpellHintOnPlayerMove();
}

// --- upload ---

void MovementComponent::NetSendInfo() {
    SendInfo();
}

// The early returns leave the flags as they are, so a move or stop that cannot be sent now stays
// pending for a later frame. The flags are cleared only at the end, even when MyHero is null and
// nothing was sent.
void MovementComponent::SendInfo() {
    if (!m_alreadyMoved || !m_Controller) return;
    const Unit* unit = m_Controller->GetLocatable<Unit>();
    if (unit && (!unit->CanSyncPosition2Server() || unit->IsOutOfMove())) return;
    if (m_PlayerController) {
        const auto teleport = m_PlayerController->TeleportState();
        if (teleport == PlayerController::ETeleportState::Teleport_Request ||
            teleport == PlayerController::ETeleportState::Teleport_Start)
            return;
    }
    const float yaw = ModelYaw(*m_Controller);
    const Vector3 position = GetTransform().Position();
    const float now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    // An immediate request skips both the "nothing changed" test and the interval. In flight the
    // interval does not apply, so a changed position can go out each frame.
    if (!m_bSendImmd) {
        const float ownYaw = plaf::EulerAngles(GetTransform().Rotation()).y;
        if (position == Vector3{m_MoveData.x, m_MoveData.y, m_MoveData.z} && m_MoveData.w == ownYaw) return;
        if (!flying && !(now - m_lastSendTime > kUploadInterval || now > m_nextMoveTime)) return;
    }
    m_nextMoveTime = now + kUploadKeepAlive;
    m_lastSendTime = now;
    m_MoveData = {position.x, position.y, position.z, yaw};
    if (MyHero) {
        if (m_CurStop) {
            SendPlayerMovementStop(m_enterState);
        } else {
            if (m_PlayerController) m_PlayerController->StopCasebar();
            SendPlayerMovementSync(false, m_enterState);
        }
    }
    m_enterState = true;
    m_bSendImmd = false;
    m_alreadyMoved = false;
    m_CurStop = false;
}

// --- find-way ---

bool MovementComponent::AutoFindWay(const Vector3& dest, float remainDistance) {
    if (!m_Controller) return false;
    auto* unitController = dynamic_cast<UnitController*>(m_Controller);
    if ((unitController && unitController->IsDead()) || _IsInTeleport) return false;
    float r = remainDistance;
    const Vector3 position = GetTransform().Position();
    const float d2 = (position - dest).SqrMagnitude();
    // Distances are compared squared. With r of 0, anything under 0.5 counts as arrived: at 0.4
    // away, 0.16 is below 0.25.
    if (d2 <= r * r || (r == 0 && d2 < 0.25f)) {
        StopFindWay();
        return true;
    }
    if ((m_NavPathDest.DestPos - dest).SqrMagnitude() < r * r) return true;
    // From here the former way is gone, even if a later step returns false. A component still in
    // CHAR_NAV is then left without corners, and WalkPath ends the find-way.
    m_NavPathDest.Clear();
    plaf::NavMeshPath& path = *m_NavPathDest.m_NavPath;
    if (!plaf::NavMesh::CalculatePath(position, dest, plaf::NavMesh::AllAreas, path)) return false;
    // The cast state is cleared only after a path was calculated, so a destination that
    // CalculatePath refuses does not interrupt a chant.
    if (AnimationComponent* animation = m_Controller->GetAnimationComponent();
        animation && animation->IsInChantSpellState())
        if (Unit* unit = m_Controller->GetLocatable<Unit>()) unit->SetIsCastSpell(false, 0, 1);
    std::vector<Vector3>& list = m_NavPathDest.m_pathList;
    // The first corner is the start point, where the character already stands, so it is left out.
    if (path.corners.size() > 1) list.assign(path.corners.begin() + 1, path.corners.end());
    // A partial path ends before the destination. A second search from its last corner must be
    // complete, or the find-way fails. The path object is reused for it, so its corners were
    // copied to the list beforehand and the last one is copied before clearing.
    if (path.status == plaf::NavMeshPathStatus::PathPartial) {
        const Vector3 from = path.corners.back();
        path.ClearCorners();
        if (!plaf::NavMesh::CalculatePath(from, dest, plaf::NavMesh::AllAreas, path) ||
            path.status != plaf::NavMeshPathStatus::PathComplete) {
            m_NavPathDest.Clear();
            return false;
        }
        if (path.corners.size() > 1) list.insert(list.end(), path.corners.begin() + 1, path.corners.end());
    }
    if (list.empty()) return false;
    // Shortens the way by r so that the walk ends that far from the destination. A single corner
    // is pulled back towards the character: corner at 10, character at 0 and r of 2 gives 8.
    if (r > 0) {
        if (list.size() == 1) {
            const Vector3 back = Normalized(m_Controller->PositionReal() - list[0]);
            list[0] = list[0] + back * r;
            r = 0;
        } else {
            // Works from the end and uses up r leg by leg. With corners at 0, 5 and 6 and r of 2,
            // the leg of length 1 is removed, r becomes 1, and the corner at 5 moves to 4. The
            // first corner is never removed, so on a short way some of r can be left over and is
            // passed on to MovePath.
            for (size_t a = list.size() - 1; a >= 1 && r > 0; --a) {
                const float length = MovementComponentDistance(list[a - 1], list[a]);
                if (length <= r) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(a));
                    r -= length;
                } else {
                    list[a] = list[a] + Normalized(list[a - 1] - list[a]) * r;
                    r = 0;
                }
            }
        }
    }
    // May cut or empty the list. The return value is not needed, because an empty list is tested
    // next.
    CheckPathWithCollision(position, list, r);
    if (list.empty()) return false;
    m_NavPathDest.DestPos = dest;
    m_NavPathDest.RemainDistance = r;
    m_Controller->MovePath(list, GetRealSpeed(), r, STATE_ID::ACTION_STATE_RUN);
    SwitchMoveMethod(MOVE_MEHTOD::CHAR_NAV);
    // 6.25 is 2.5 squared, so a run of 2.5 or less starts without the event.
    if ((position - dest).SqrMagnitude() > 6.25f) PostAutoCombatStateChange(MyHero);
    return true;
}

// Walks the legs in order and cuts the way at the first wall, ending it 0.75 out from the surface:
// a wall hit at 4 that faces the character gives a last corner at 3.25. If the first corner equals
// the start, the list is emptied. False means that the list was empty or that no leg was blocked.
bool MovementComponent::CheckPathWithCollision(const Vector3& startPos, std::vector<Vector3>& pathList,
                                               float remainDistance) {
    (void)remainDistance;
    if (pathList.empty()) return false;
    const int32_t walls = plaf::LayerMask::GetMask({"WallLayer"});
    plaf::RaycastHit hit;
    const auto blocked = [&](const Vector3& from, const Vector3& to) {
        return plaf::Physics::Raycast(from, to - from, MovementComponentDistance(from, to), walls, &hit);
    };
    if (MovementComponentDistance(startPos, pathList[0]) == 0) {
        pathList.clear();
        return true;
    }
    if (blocked(startPos, pathList[0])) {
        pathList = {hit.point + hit.normal * 0.75f};
        return true;
    }
    for (size_t i = 1; i < pathList.size(); ++i) {
        if (MovementComponentDistance(pathList[i - 1], pathList[i]) == 0) return true;
        if (blocked(pathList[i - 1], pathList[i])) {
            pathList[i] = hit.point + hit.normal * 0.75f;
            pathList.resize(i + 1);
            return true;
        }
    }
    return false;
}

// After a jump onto the mesh, true means only that the search will be repeated shortly, not that a
// way exists.
bool MovementComponent::AutoFindWay(const MoveToAction& moveToAction) {
    // A run to a world object names no stage, only where the object stands and how near.
    const bool staged = moveToAction.hasStage;
    const Vector3 dest = staged ? moveToAction.questNavData.tgtPos : moveToAction.destPosition;
    const float keepDist = staged ? moveToAction.questNavData.keepDist : moveToAction.destRadius;
    if (AutoFindWay(dest, keepDist)) return true;
    if (moveToAction.MoveType == MoveToAction::MoveToType::MOVE_TO_BYMOUSE) return false;
    return TeleportNavMeshAndAutoFindWay(dest, keepDist);
}

bool MovementComponent::TeleportNavMeshAndAutoFindWay(const Vector3& dest, float remainDistance) {
    const Vector3 position = GetTransform().Position();
    plaf::NavMeshHit hit;
    // Looks for the mesh around the character, not around the destination, up to 200 away.
    if (!plaf::NavMesh::SamplePosition(position, hit, 200, plaf::NavMesh::AllAreas)) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kNoNavMeshTextId), true);
        return false;
    }
    // The same x and z mean the character already stands on the mesh. A jump would not help, so
    // the failed search stands.
    if (hit.position.x == position.x && hit.position.z == position.z) return false;
    if (m_Controller) m_Controller->SetDirection(Flat(hit.position - position), true);
    if (m_PlayerController) m_PlayerController->SetPosition(hit.position, true);
    else GetTransform().SetPosition(hit.position);
    StartTask("WaitNextFrame", WaitNextFrame(dest, remainDistance));
    return true;
}

// The parameters are taken by value because the coroutine continues after its caller has returned,
// when a reference to the caller's destination could be dangling.
plaf::Task MovementComponent::WaitNextFrame(Vector3 dest, float remainDistance) {
    co_await plaf::EndOfFrame{};
    AutoFindWay(dest, remainDistance);
}

// Does nothing outside CHAR_NAV, so it can be called without checking for a running way. It clears
// the move vector but does not request a stop upload; callers that need one follow it with
// SetMoveDis.
void MovementComponent::StopFindWay() {
    if (m_eMoveMethod != MOVE_MEHTOD::CHAR_NAV) return;
    m_NavPathDest.Clear();
    SwitchMoveMethod(MOVE_MEHTOD::CHAR_CONTROL);
    EnterAnimation(static_cast<int32_t>(STATE_ID::ACTION_STATE_IDLE));
    if (m_Controller) m_Controller->m_eMoveType = MoveableController::MoveType::MT_IN_CONTROL;
    m_moveDis = {};
    PostAutoCombatStateChange(MyHero);
}

// --- flight ---

void MovementComponent::BeginFlying() {
    if (flying) return;
    StopFindWay();
    flying = true;
    m_bLastTimeOverRoad = true;
    if (m_Controller) {
        m_Controller->UnVisibleFakeShadow();
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowUnitIcon(m_Controller, false);
    }
}

void MovementComponent::UpdateFlyMove() {
    const float t = RealFrameTime();
    m_fCurDeltaTime = t;
    // While this time runs, the stick does not steer and the flight keeps its direction. It is set
    // to exactly 0 at the end because the steering test compares with 0.
    if (m_FlyUncontrolableTime > 0) {
        m_FlyUncontrolableTime -= t;
        if (m_FlyUncontrolableTime <= 0) m_FlyUncontrolableTime = 0;
    }
    // The joystick's direction: the direction of the move vector it sets.
    if (m_bLastTimeOverRoad && m_FlyUncontrolableTime == 0)
        m_flyMoveVelocity = m_flyMoveVelocity + Normalized(Flat(m_moveDis));
    // A fall approaches its target speed slowly, over flyDampDuration, other flight within about
    // 0.1 s. flyDampSpeed carries the damping state from frame to frame, so it must not be reset
    // between calls.
    const float smoothTime = m_FlySubState == PlayerFlySubState::Fall ? flyDampDuration : 0.1f;
    m_FlyForwardSpeed = SmoothDamp(m_FlyForwardSpeed, m_TargetForwardSpeed, flyDampSpeed, smoothTime, t);
    // The old velocity is as long as the speed and the stick adds a vector of length 1, so turns
    // are gradual. From (0, 0, 10) with the stick at (1, 0, 0) the sum is (1, 0, 10), a turn of
    // about 6 degrees in one frame, and less at higher speed.
    m_flyMoveVelocity = Normalized(m_flyMoveVelocity) * m_FlyForwardSpeed;
    _UpdateFlyingMove(m_flyMoveVelocity * t);
}

void MovementComponent::_UpdateFlyingMove(const Vector3& d) {
    if (_IsInTeleport || !m_Controller) return;
    if (const Unit* unit = m_Controller->GetLocatable<Unit>(); unit && unit->IsOutOfMove()) return;
    if (m_Controller->m_eMoveType != MoveableController::MoveType::MT_IN_CONTROL) return;
    // Starts from "not moved", so a frame that changes neither place nor height causes no upload.
    m_alreadyMoved = false;
    if (d.x != 0 || d.z != 0) {
        m_alreadyMoved = true;
        m_CurStop = false;
        m_Controller->SetDirection(Flat(d), true);
    }
    const Vector3 before = GetTransform().Position();
    Vector3 result = before;
    // Height is probed separately and first, because any contact during this vertical move counts
    // as landing. The sideways probe further down ignores its flags, so brushing a wall does not
    // end the flight.
    const uint32_t flags = GetCharacterControllerMove(result, m_CharacterController.Get(),
                                                      {0, GetYSpeed() * m_fCurDeltaTime, 0}, false);
    GetTransform().SetPosition(result);
    if (flags != plaf::CollisionFlags::None) {
        EndFlying();
        if (m_PlayerController) m_PlayerController->SetPosition(result, true);
        return;
    }
    if (result.y != before.y) {
        m_alreadyMoved = true;
        if (flying) m_CurStop = false;
    }
    if (!flying) return;
    const Vector3 current = GetTransform().Position();
    Vector3 moved = current;
    GetCharacterControllerMove(moved, m_CharacterController.Get(), d, false);
    m_lastMoveDir = moved - current;
    if (m_PlayerController) m_PlayerController->SetPosition(moved, false);
    else GetTransform().SetPosition(moved);
    m_bLastTimeOverRoad = true;
}

void MovementComponent::UpdateFlying() {
    const float t = RealFrameTime();
    // The cooldown also runs down on the ground, while gravity works only in flight. From 0 at 9.8
    // per second squared, the fall reaches its limit of -16 after about 1.6 s.
    m_fFlyCoolDownTime = std::max(0.0f, m_fFlyCoolDownTime - t);
    if (flying) m_FlyUpSpeed = std::max(m_FlyUpSpeed - m_Gravity * t, s_MaxFallSpeed);
}

void MovementComponent::EndFlying() {
    if (!flying) return;
    if (m_Controller) m_Controller->CheckFakeShadow();
    m_bSendImmd = true;
    m_CurStop = true;
    // Must be cleared before SetMoveDis below, which in flight returns before it marks the stop.
    flying = false;
    AppGame* app = AppGame::Instance();
    const Vector3 position = GetTransform().Position();
    if (!(m_PlayerController && m_PlayerController->IsInWater())) {
        if (EffectManager* pool = EffectManager::Instance())
            pool->PlayEffect("sfx_qinggong_down", GetGameObject(), false, false);
        if (app) app->PlayAudio("20007_role_dropstep", false, position, PlayAudioType::Player);
    } else if (app) {
        app->PlayAudio("20008_role_dropwater", false, position, PlayAudioType::Player);
    }
    m_FlyUpSpeed = 0;
    m_flySfxHandle = -1;
    m_flyMoveVelocity = {};
    // Comes before SetMoveDis because the idle animation is entered only when the state is
    // OnGround.
    SetFlyState(PlayerFlyState::OnGround, PlayerFlySubState::Fly);
    StopFindWay();
    SetMoveDis({}, true);
    if (m_Controller)
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowUnitIcon(m_Controller, true);
}

void MovementComponent::SetFlyState(PlayerFlyState state, PlayerFlySubState subState) {
    // An unchanged state sends nothing, so repeated calls cost no messages.
    if (state == m_FlyState && subState == m_FlySubState) return;
    m_FlyState = state;
    m_FlySubState = subState;
    SendPlayerFlyState(static_cast<int32_t>(state), static_cast<int32_t>(subState));
}

void MovementComponent::OnEnterWater() {
    if (!flying) return;
    EndFlying();
    if (m_PlayerController) m_PlayerController->SetPosition(GetTransform().Position(), true);
}

// --- glide ---

void MovementComponent::StartTeleport(const Vector3& startPos, const Vector3& destPos, std::vector<Vector3> spline,
                                      float seconds) {
    m_TeleportStartPos = startPos;
    m_TeleportDestPos = destPos;
    m_InterSpline = std::make_unique<CRSpline>(std::move(spline));
    _TeleportTime = seconds;
    _TeleportProgress = 0;
    _IsInTeleport = true;
}

void MovementComponent::UpdateTeleportToPos() {
    if (!_IsInTeleport) return;
    // A glide without duration ends at once at its destination, which also keeps the division
    // below from dividing by zero.
    if (_TeleportTime <= 0) {
        EndTeleport();
        return;
    }
    if (_TeleportProgress >= 1) return;
    // Progress is a fraction of the whole glide: a frame of 0.1 s in a 2 s glide adds 0.05. The
    // clamp keeps a long frame from running past the end of the spline.
    _TeleportProgress = std::clamp(_TeleportProgress + RealFrameTime() / _TeleportTime, 0.0f, 1.0f);
    if (m_InterSpline) GetTransform().SetPosition(m_InterSpline->Interp(_TeleportProgress));
    if (m_Controller) m_Controller->SetDirection(Flat(m_TeleportDestPos - m_TeleportStartPos), true);
    if (_TeleportProgress > 0.5f) {
        m_AnimFlyChange = true;
        m_CameraChange = true;
    }
    if (_TeleportProgress >= 1) EndTeleport();
}

void MovementComponent::EndTeleport() {
    if (!_IsInTeleport) return;
    // Comes before NetSendInfo, because SendInfo sends nothing while the state is Teleport_Request
    // or Teleport_Start.
    if (m_PlayerController) m_PlayerController->TeleportState(PlayerController::ETeleportState::Teleport_None);
    _IsInTeleport = false;
    Vector3 landing = m_TeleportDestPos;
    plaf::RaycastHit ground;
    // The ray starts 0.02 above the destination so that a point lying exactly on the ground still
    // hits it. Without a hit, the destination itself is the landing place.
    if (plaf::Physics::Raycast({landing.x, landing.y + 0.02f, landing.z}, {0, -1, 0}, plaf::Physics::Infinity,
                               plaf::LayerMask::GetMask({"Default", "RefractLayer"}), &ground))
        landing = ground.point;
    GetTransform().SetPosition(landing);
    _TeleportProgress = 0;
    _TeleportTime = 1;
    m_InterSpline.reset();
    // Marks the landing as a stop. If the upload interval holds it back, the flags stay set and
    // SendInfo can send it in a later frame.
    m_alreadyMoved = true;
    m_CurStop = true;
    NetSendInfo();
    if (TutorialComponent* tutorial = HeroController::Tutorial()) tutorial->EnableAllControl();  // every control again
    m_jumpSfxHandle = -1;
    EnterAnimation(static_cast<int32_t>(STATE_ID::ACTION_STATE_IDLE));
    m_AnimFlyChange = false;
    m_CameraChange = false;
}
