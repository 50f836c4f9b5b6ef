/*
 * Moves a unit along a route, spending the frame's time piece by piece on turning and walking.
 * Routes come from packets or from a point list given for the hero and end up in m_fMovePath,
 * where entry i has route index m_iStartPathCount + i; m_iMovePathCount is the index now being
 * walked to. UpdateMove turns the unit, steps it, advances that index and fires the finish
 * callbacks after the last point. Pausing and suspending swap the moving flag for a parked one, so
 * the route survives them. The end marker loads asynchronously, and its callbacks check m_alive
 * before touching the component.
 */
#include "world/PathMoveComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "app/AppGame.h"
#include "app/MathUtils.h"
#include "buffer/NetBuffer.h"
#include "data/rows/CreatureRows.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "world/MoveableController.h"
#include "world/Unit.h"

namespace {

// A point this close (squared) counts as reached at once.
constexpr float kReachSqr = 0.000001f;
// Turn speeds are multiplied by this in UpdateTurn, as its angles are in radians.
constexpr float kDegToRad = 0.017453292f;
constexpr int kVector3Bytes = 12;

} // namespace

// Load callbacks of the end marker may still arrive later; they hold a weak reference to this flag
// and leave the component alone once it is false or gone.
PathMoveComponent::~PathMoveComponent() { *m_alive = false; }

// With start index 5 and 3 points the indices are 5, 6 and 7, and the walk is finished at 8. An
// empty path is finished at once.
bool PathMoveComponent::IsFinished() const {
    return m_iMovePathCount >= m_iStartPathCount + static_cast<uint32_t>(m_fMovePath.size());
}

// --- blocks ---

PathMoveComponent::PathBlock PathMoveComponent::ReadPathBlock(NetBuffer& packet) {
    PathBlock block;
    packet.Read(block.tgtPos);
    packet.Read(block.keepDist);
    packet.Read(block.movePathCount);
    const auto n = packet.Read<uint32_t>();
    // The count never sizes anything before its points are known to be there.
    const uint64_t bytes = static_cast<uint64_t>(n) * kVector3Bytes;
    // The product is 64 bits wide on purpose: 357,913,942 points need 4,294,967,304 bytes, which
    // would wrap to 8 in 32 bits and pass this test.
    if (bytes > static_cast<uint64_t>(packet.ReadableSize()))
        throw NetBufferOutOfRange(packet.GetPosition(), packet.GetWritePosition(),
                                  static_cast<int>(std::min<uint64_t>(bytes, INT32_MAX)));
    block.points.reserve(n);
    for (uint32_t i = 0; i < n; ++i) block.points.push_back(packet.Read<plaf::Vector3>());
    return block;
}

// Both counters start at the block's index because its first point is the one to walk to next.
// Clearing m_isNewSubPath means SubPathTraverser is not asked about the first leg.
void PathMoveComponent::TakePath(PathBlock block) {
    m_tgtPos = block.tgtPos;
    m_keepDist = block.keepDist;
    m_iMovePathCount = block.movePathCount;
    m_iStartPathCount = block.movePathCount;
    m_fMovePath = std::move(block.points);
    m_isNewSubPath = false;
}

// Everything is read into locals first, so a packet that ends early throws before any member
// changes. For a unit that is not moving, the old path stays in place and only the flag goes off.
void PathMoveComponent::ReadFromCreatePacket(NetBuffer& packet) {
    const bool moving = packet.Read<bool>();
    plaf::Vector3 facePos{0, kNoPosition, 0};
    PathBlock block;
    if (moving) {
        packet.Read(facePos);
        block = ReadPathBlock(packet);
    }
    const bool turning = packet.Read<bool>();
    plaf::Vector3 tgtDir = m_tgtDir;
    if (turning) packet.Read(tgtDir);
    m_isMoving = moving;
    if (moving) {
        m_facePos = facePos;
        TakePath(std::move(block));
        m_moveType = PathMoveType::MoveByServer;
    }
    m_isTurning = turning;
    m_tgtDir = tgtDir;
}

// Replaces the route but leaves m_isMoving as it was.
void PathMoveComponent::ReadFromCreateUpdateMovePacket(NetBuffer& packet) {
    const auto facePos = packet.Read<plaf::Vector3>();
    PathBlock block = ReadPathBlock(packet);
    m_facePos = facePos;
    TakePath(std::move(block));
    m_moveType = PathMoveType::MoveByServer;
}

void PathMoveComponent::ReadFromCreateUpdateTurnPacket(NetBuffer& packet) { packet.Read(m_tgtDir); }

void PathMoveComponent::WriteToCreateUpdateMovePacket4Hero(NetBuffer& packet) const {
    packet.Write(m_tgtPos);
    packet.Write(m_keepDist);
    packet.Write(m_iMovePathCount);
    // The index is used directly as a position in the vector, which fits a hero walk because that
    // starts at 0. With 5 points and index 2, it writes a count of 3 and points 2 to 4. The clamp
    // keeps the subtraction below from wrapping when the index is past the end.
    const size_t from = std::min<size_t>(m_iMovePathCount, m_fMovePath.size());
    packet.Write(static_cast<uint32_t>(m_fMovePath.size() - from));
    for (size_t i = from; i < m_fMovePath.size(); ++i) packet.Write(m_fMovePath[i]);
}

// --- starts ---

void PathMoveComponent::StartMoveFromNavPath4Hero(const std::vector<plaf::Vector3>& points,
                                                  const plaf::Vector3& tgtPos, float keepDist) {
    // During a suspension the new walk is only parked; AwakeMove4Control sets it going.
    if (m_isSuspending) m_isSuspendMoving = true;
    else m_isMoving = true;
    m_tgtPos = tgtPos;
    m_keepDist = keepDist;
    m_iMovePathCount = 0;
    m_iStartPathCount = 0;
    m_facePos = {0, kNoPosition, 0};
    m_fMovePath = points;
    m_isNewSubPath = false;
    m_moveType = PathMoveType::MoveByHero;
    PlaceEndPosEffect();
}

// Puts the marker on the last point, or hides it when there is no path. Without a marker it starts
// a load and runs again when that completes, so the marker lands on the path held by then, not on
// the one that started the load.
void PathMoveComponent::PlaceEndPosEffect() {
    if (plaf::GameObject* marker = endPosEffect.Get()) {
        if (m_fMovePath.empty()) {
            marker->SetActive(false);
            return;
        }
        marker->GetTransform().SetLocalPosition(m_fMovePath.back());
        marker->SetActive(true);
        return;
    }
    ResourceManager* resources = ResourceManager::Instance();
    // A second walk started during the load must not request another marker.
    if (!resources || m_endPosEffectLoading) return;
    m_endPosEffectLoading = true;
    std::weak_ptr<bool> alive = m_alive;
    resources->LoadGameObjectBundle(
        AppGame::UnitRoot(), kEndPosEffect, "sfx_ydts",
        [this, alive](const LoadedObject& obj, LoadFinishedProcessor&) {
            const auto token = alive.lock();
            // The component is gone and nobody else would take the loaded object, so it is
            // destroyed here.
            if (!token || !*token) {
                if (obj.gameObject) plaf::GameObject::Destroy(obj.gameObject);
                return;
            }
            // Cleared before the null test, so that a load without a result can be tried again by
            // a later walk.
            m_endPosEffectLoading = false;
            if (!obj.gameObject) return;
            if (endPosEffect.Get()) {
                plaf::GameObject::Destroy(obj.gameObject);
                return;
            }
            endPosEffect = plaf::Ref<plaf::GameObject>(obj.gameObject);
            PlaceEndPosEffect();
        },
        [this, alive](LoadFinishedProcessor&) {
            const auto token = alive.lock();
            if (token && *token) m_endPosEffectLoading = false;
        },
        true);
}

void PathMoveComponent::SetMovementObjActive(bool active) {
    if (plaf::GameObject* marker = endPosEffect.Get()) marker->SetActive(active);
}

// The block is read in full before the walk changes. Unlike the hero's start, this one sets
// m_isMoving even during a suspension.
void PathMoveComponent::StartMoveFromNavPath4Player(NetBuffer& packet) {
    PathBlock block = ReadPathBlock(packet);
    m_isMoving = true;
    m_facePos = {0, kNoPosition, 0};
    TakePath(std::move(block));
    m_moveType = PathMoveType::MoveByPlayer;
}

bool PathMoveComponent::JumpToNextSubPathPosition() {
    // An index below the start would make the subtraction in the loop wrap.
    if (m_fMovePath.empty() || m_iMovePathCount < m_iStartPathCount) return false;
    const plaf::Vector3 from = m_pOwner.GetNetPosition();
    const uint32_t mask = m_pOwner.NavAreaMask();
    const uint32_t last = m_iStartPathCount + static_cast<uint32_t>(m_fMovePath.size()) - 1;
    // Tries the farthest point first and stops at the first one the ray reaches unblocked. With
    // start 0, 4 points and index 1 it tries 3, 2, 1. Decrementing inside the test lets the
    // unsigned counter get down to index 0 without wrapping. True can also mean that the current
    // point was kept.
    for (uint32_t k = last + 1; k-- > m_iMovePathCount;) {
        plaf::NavMeshHit hit;
        if (!plaf::NavMesh::Raycast(from, m_fMovePath[k - m_iStartPathCount], hit, mask)) {
            m_iMovePathCount = k;
            return true;
        }
    }
    return false;
}

// --- walking ---

float PathMoveComponent::Speed() const {
    LocatableController* owner = m_pOwner.controller();
    const void* type = owner ? &typeid(*owner) : nullptr;
    // The class is compared along with the address because a new controller may be created where a
    // deleted one was. Without a MoveableController the unit's own move speed applies.
    if (owner != m_speedOf || type != m_speedOfType) {
        m_speedOf = owner;
        m_speedOfType = type;
        m_speedController = dynamic_cast<MoveableController*>(owner);
    }
    if (m_speedController) return m_speedController->GetRealSpeed();
    return m_pOwner.GetMoveSpeed();
}

// Flags the next leg as new, so that UpdateMove asks SubPathTraverser about it once.
void PathMoveComponent::ReachPoint() {
    m_isNewSubPath = true;
    ++m_iMovePathCount;
}

float PathMoveComponent::UpdateMove(float availTime) {
    // A turn left over from an earlier frame holds the walk; the time goes back to the caller
    // unspent until UpdateTurn ends it.
    if (!m_isMoving || m_isTurning) return availTime;
    const bool faceMode = IsFacePos();
    const float speed = Speed();
    // Without a speed nothing walks (and nothing divides by it).
    const bool canWalk = speed > 0 && std::isfinite(speed);
    // The index is tested against both ends in each round, since callbacks inside the loop may
    // replace the path.
    while (canWalk && availTime > 0 && !IsFinished() && m_iMovePathCount >= m_iStartPathCount) {
        // Copied, because the path vector may change while the traverser or a callback runs.
        const plaf::Vector3 point = m_fMovePath[m_iMovePathCount - m_iStartPathCount];
        const plaf::Vector3 delta = point - m_pOwner.GetNetPosition();
        // Closer than 0.001, the unit is put on the point directly; dividing by such a small
        // length below would give no usable direction.
        if (delta.SqrMagnitude() < kReachSqr) {
            m_pOwner.SetNetPosition(point);
            ReachPoint();
            const float t = delta.Magnitude() / speed;
            availTime -= t;
            OnPartMove.Invoke(m_pOwner.GetNetPosition(), m_pOwner.GetNetDirection(), t);
            continue;
        }
        // Time left after the turn is walked in this same call; an unfinished turn uses it all up
        // and ends the loop. With a face position the unit walks without turning into its path.
        if (!faceMode) {
            StartTurnByMoving(delta);
            availTime = UpdateTurn(availTime);
            if (availTime <= 0) break;
        }
        if (m_isNewSubPath) {
            // Cleared before the call, so the same leg is not offered again next frame. True from
            // the traverser ends this call's walking with the point still ahead.
            m_isNewSubPath = false;
            if (SubPathTraverser && SubPathTraverser(m_pOwner.GetNetPosition(), point)) break;
        }
        const bool lastPoint = m_iMovePathCount + 1 == m_iStartPathCount + m_fMovePath.size();
        const bool keepDistance = m_keepDist > 0 && lastPoint;
        // Measured straight to m_tgtPos, which need not be the last path point.
        const float remain = keepDistance ? (m_tgtPos - m_pOwner.GetNetPosition()).Magnitude() : 0;
        const float length = delta.Magnitude();
        const float step = speed * availTime;
        const plaf::Vector3 dir = delta * (1.0f / length);
        float t = 0;
        bool keepCase = false;
        // With keep distance 2, remaining distance 5, length 5, speed 4 and 1 second, the step of
        // 4 is not below 5 - 2, so the unit moves 3, uses 0.75 s and the walk ends. With half a
        // second the step is 2, which is below 3, and it is taken whole.
        if (length <= step) {
            if (keepDistance) {
                keepCase = true;
            } else {
                m_pOwner.SetNetPosition(point);
                t = length / speed;
                availTime -= t;
                ReachPoint();
            }
        } else if (!keepDistance || step < remain - m_keepDist) {
            m_pOwner.ApplyNetDeltaPosition(dir * step);
            t = availTime;
            availTime = 0;
        } else {
            keepCase = true;
        }
        if (keepCase) {
            // Already within the keep distance, the unit stays put and the point still counts as
            // reached. The inner minimum stops it from passing the last point or outrunning its
            // step.
            if (remain > m_keepDist) {
                const float moved = std::min(remain - m_keepDist, std::min(length, step));
                m_pOwner.ApplyNetDeltaPosition(dir * moved);
                t = moved / speed;
                availTime -= t;
            }
            ReachPoint();
        }
        OnPartMove.Invoke(m_pOwner.GetNetPosition(), m_pOwner.GetNetDirection(), t);
    }
    if (faceMode) {
        // Turned towards the face position after the steps, from where the unit now stands; the
        // extra call with zero time passes the new direction to the listeners.
        m_pOwner.SetNetDirection(m_facePos - m_pOwner.GetNetPosition());
        OnPartMove.Invoke(m_pOwner.GetNetPosition(), m_pOwner.GetNetDirection(), 0.0f);
    }
    // Outside the loop, so that an empty path also ends when the unit has no speed.
    if (IsFinished()) StopMove4Private();
    return availTime;
}

void PathMoveComponent::StopMove4Private() {
    // Cleared before the callbacks, so that a callback which starts a new walk keeps its moving
    // flag.
    m_isMoving = false;
    OnFirstMoveFinished.Invoke(true);
    OnMoveFinished.Invoke(true);
    OnLastMoveFinished.Invoke(true);
}

float PathMoveComponent::UpdateTurn(float availTime) {
    if (!m_isTurning) return availTime;
    const vector3f current = m_pOwner.GetNetDirection();
    const vector3f target = m_tgtDir;
    const CharPrototype* proto = m_pOwner.GetProto();
    // These cases take on the target direction at once and cost no time; a missing prototype
    // counts as no fast turn.
    if ((proto && proto->charFlags.isFastTurn) || !target.Has2DAngle() || !current.Has2DAngle()) {
        m_pOwner.SetNetDirection(m_tgtDir);
        StopTurn4Private();
        return availTime;
    }
    const float rate = m_pOwner.GetTurnSpeed() * kDegToRad;
    const float angle = MathUtils::Calc2DIncludedAngle(current, target);
    // At 180 degrees per second a quarter turn needs 0.5 s: with 0.8 s available 0.3 s is
    // returned, with 0.1 s the unit turns 18 degrees and nothing is left.
    const float needed = rate > 0 ? std::fabs(angle) / rate : INFINITY;
    if (availTime >= needed) {
        // Sets the exact target, so rounding from the partial turns does not remain.
        m_pOwner.SetNetDirection(m_tgtDir);
        StopTurn4Private();
        return availTime - needed;
    }
    // Without a turn rate the turn stays open and the time counts as used, which also stops the
    // loop in UpdateMove.
    if (rate <= 0) return 0;
    vector3f turned = current;
    // The sign of the angle picks the side to turn to.
    turned.rotateXZBy(angle < 0 ? -rate * availTime : rate * availTime);
    m_pOwner.SetNetDirection(turned);
    return 0;
}

void PathMoveComponent::StartTurnByMoving(const plaf::Vector3& direction) {
    // Height is dropped so that slopes do not tilt the unit; a leg that is nearly vertical gives
    // no heading and ends a running turn.
    const plaf::Vector3 flat{direction.x, 0, direction.z};
    if (flat.SqrMagnitude() < kReachSqr) {
        StopTurn4Private();
        return;
    }
    // While a turn is running, its target is the reference, not the direction the unit is passing
    // through.
    const plaf::Vector3 reference = m_isTurning ? m_tgtDir : m_pOwner.GetNetDirection();
    if (MathUtils::Cross(flat, reference) == plaf::Vector3{}) return;
    m_tgtDir = MathUtils::Normalized(flat);
    m_isTurning = true;
}

// --- control ---

bool PathMoveComponent::PauseMove4Control() {
    // The path and its index stay, so resuming goes on towards the same point. The result tells
    // whether a walk was parked by this call.
    if (!m_isMoving) return false;
    m_isMoving = false;
    m_isTurning = false;
    m_isSuspendMoving = true;
    return true;
}

bool PathMoveComponent::ResumeMove4Control() {
    // A suspension outranks a pause: only AwakeMove4Control lifts it, ClearStatus aside.
    if (m_isSuspending) return false;
    if (!m_isSuspendMoving) return false;
    m_isMoving = true;
    m_isSuspendMoving = false;
    return true;
}

bool PathMoveComponent::SuspendMove4Control() {
    const bool parked = PauseMove4Control();
    m_isSuspending = true;
    return parked;
}

bool PathMoveComponent::AwakeMove4Control() {
    // Also true for a hero walk that was started during the suspension, not just for one that was
    // running before it.
    const bool waiting = m_isSuspending && m_isSuspendMoving;
    m_isSuspending = false;
    m_isSuspendMoving = false;
    if (waiting) m_isMoving = true;
    return waiting;
}

void PathMoveComponent::StopMove4Control() {
    // Only a running walk reports its end; a parked one is dropped below without callbacks. The
    // flags go off first, so callbacks see the unit as stopped.
    if (m_isMoving) {
        m_isTurning = false;
        m_isMoving = false;
        OnFirstMoveFinished.Invoke(false);
        OnMoveFinished.Invoke(false);
        OnLastMoveFinished.Invoke(false);
    }
    m_isSuspendMoving = false;
}

// The route, its index and the target direction are kept.
void PathMoveComponent::ClearStatus() {
    m_isMoving = false;
    m_isTurning = false;
    m_isSuspending = false;
    m_isSuspendMoving = false;
}
