/*
 * Moves a follower elf each frame according to its show type. Both follow modes refresh the speeds
 * from the owner, let loot take priority, and otherwise choose a target point and step towards it.
 * m_tgtPos and m_isReached carry the target and the arrival from one frame to the next, for loot
 * and following alike. SetBaseInfo must come first, since without an owner and a prototype the
 * follow modes return at once.
 */
#include "presentation/appearance/ClientShow_ElvesController.h"

#include <algorithm>
#include <cmath>

#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ResourceRows.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mathf.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "world/Hero.h"
#include "world/NearestTargets.h"
#include "world/Player.h"
#include "world/StaticObjectController.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kNavTargetTolerance = 0.1f;
constexpr float kGroundProbeHeight = 1.0f;
constexpr float kGroundProbeLength = 2.0f;

// The angle in degrees between two directions (0 when either is zero).
float AngleBetween(const plaf::Vector3& a, const plaf::Vector3& b) {
    const plaf::Vector3 na = plaf::Mathf::Normalized(a), nb = plaf::Mathf::Normalized(b);
    if (na.SqrMagnitude() == 0 || nb.SqrMagnitude() == 0) return 0;
    // Rounding can push the dot product of two unit vectors slightly past 1, for which acos would
    // return NaN; hence the clamp.
    return std::acos(plaf::Mathf::Clamp(plaf::Mathf::Dot(na, nb), -1, 1)) * kRadToDeg;
}

void SetForward(plaf::Transform& t, const plaf::Vector3& forward) {
    // A zero vector names no direction, so the present rotation stays.
    if (forward.SqrMagnitude() > 0) t.SetRotation(plaf::LookRotation(forward));
}

} // namespace

void ClientShow_ElvesController::SetBaseInfo(ClientShow_ElvesShowType showType, UnitController* pc,
                                             const CharPrototype* proto, const ElfConfig* elveCfg,
                                             const plaf::Vector3& offset) {
    m_showType = showType;
    m_playerController = pc;
    m_proto = proto;
    m_elveCfg = elveCfg;
    m_offset = offset;
    m_isReached = true;
    m_navPath.clear();
    m_canMoveLayer = plaf::LayerMask::GetMask({"RoadLayer", "Default", "ReflectLayer", "RefractLayer"});
    // The global value is in hundredths: 500 means a range of 5.
    m_autoPickRange = static_cast<float>(DataRules::GetGlobalValueValue(global_value_Id::ElfPickRange)) / 100.0f;
    // Forgets the last request, so the first loot after a new setup is not held back by the repeat
    // delay.
    mPickUpLoot = ObjGUID::ObjGUID_NULL;
}

void ClientShow_ElvesController::ResetSpeed() {
    if (!m_proto) return;
    UnitController* owner = m_playerController.Get();
    const Unit* unit = owner ? owner->GetLocatable<Unit>() : nullptr;
    // The elf keeps pace with its owner: run speeds while he runs, walk speeds in any other mode
    // or when he has no unit.
    const bool running = unit && unit->GetMoveMode() == MoveMode::MoveByRun;
    m_moveSpeed = running ? m_proto->speedRun : m_proto->speedWalk;
    m_rotateSpeed = running ? m_proto->speedRunTurn : m_proto->speedWalkTurn;
}

bool ClientShow_ElvesController::AutoPickupMoney() {
    UnitController* owner = m_playerController.Get();
    if (!m_elveCfg || m_elveCfg->isautopick.empty() || !owner) return false;
    float distance = 0;
    StaticObjectController* loot =
        NearestTargets::GetNearestDropObject(owner->GetTransform().Position(), m_elveCfg->isautopick, distance);
    if (!loot || distance > m_autoPickRange) return false;
    const auto* player = owner->GetLocatable<Player>();
    if (player && player->HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE)) return false;
    m_tgtPos = loot->GetTransform().Position();
    MoveToTgtPosition(m_isReached);
    // Tested after the move, which has just updated m_isReached, so the request goes out only on
    // arrival. The null check keeps two unset ids from passing as a match.
    if (m_isReached && owner->Guid != ObjGUID::ObjGUID_NULL && owner->Guid == Hero::Instance().Guid())
        RequestPickUp(*loot);
    return true;
}

void ClientShow_ElvesController::RequestPickUp(StaticObjectController& loot) {
    const double now = plaf::Time::UnscaledNow();
    // Called every frame while the elf stays at the loot. After a request at 10.0 s, one for the
    // same loot at 10.4 s is dropped and one at 11.0 s goes out; different loot is asked for at
    // once. Unscaled time keeps the delay independent of the game's time scale.
    if (loot.Guid == mPickUpLoot && now - mPickUpTime < kPickUpRepeatSeconds) return;
    mPickUpLoot = loot.Guid;
    mPickUpTime = now;
    loot.SendPickUpLoot();
}

void ClientShow_ElvesController::StartType_FollowPlayer_rotateAround() {
    UnitController* owner = m_playerController.Get();
    if (!owner || !m_proto) return;
    ResetSpeed();
    if (AutoPickupMoney()) return;
    const plaf::Transform& t = owner->GetTransform();
    // The offset is in the owner's own axes, so the target swings round as he turns.
    m_tgtPos = t.Position() + plaf::Rotate(t.Rotation(), m_offset);
    MoveToTgtPosition(m_isReached);
}

void ClientShow_ElvesController::StartType_FollowPlayer_MoveItself() {
    UnitController* owner = m_playerController.Get();
    if (!owner || !m_proto) return;
    ResetSpeed();
    if (AutoPickupMoney()) return;
    const plaf::Transform& t = owner->GetTransform();
    const plaf::Vector3 ownerPos = t.Position();
    const float r = m_proto->patrolRange;
    if (m_isReached) {
        m_tgtPos = ownerPos;
        // Within patrolRange of the owner a new random point is drawn; farther out the elf heads
        // for the owner himself. The draws are halved: a range of 4 gives x and z between -2 and 2
        // around him.
        if ((GetTransform().Position() - ownerPos).Magnitude() < r) {
            const float x = mRandom.NextFloat(-r, r);
            const float z = mRandom.NextFloat(-r, r);
            m_tgtPos = ownerPos + plaf::Vector3{x, 0, z} * 0.5f;
        }
    } else {
        m_tgtPos = ownerPos + plaf::Rotate(t.Rotation(), m_offset);
    }
    MoveToTgtPosition(m_isReached);
}

void ClientShow_ElvesController::MoveToTgtPosition(bool& isReached) {
    plaf::Transform& t = GetTransform();
    const float step = m_moveSpeed * plaf::Time::DeltaTime();
    plaf::Vector3 v = m_tgtPos - t.Position();
    // Height is left out, so an elf hovering above its target still counts as arrived.
    v.y = 0;
    // Arrival means that less than one step is left, and the elf then stays where it is: at speed
    // 5 and 0.02 s a step is 0.1, so 0.08 away is reached.
    if (step > v.Magnitude()) {
        isReached = true;
        return;
    }
    isReached = false;
    m_tgtForward = plaf::Mathf::Normalized(v);
    const plaf::Vector3 forward = t.Forward();
    const float a = AngleBetween(forward, m_tgtForward);
    const float turn = m_rotateSpeed * plaf::Time::DeltaTime();
    // Blends the two directions by the share of the angle allowed this frame: 90 degrees to go
    // with a turn of 9 weighs them 0.9 and 0.1. The division is reached only when a exceeds turn,
    // so never with a zero angle.
    plaf::Vector3 facing = a > turn ? forward * (1 - turn / a) + m_tgtForward * (turn / a) : m_tgtForward;
    facing.y = 0;
    SetForward(t, facing);
    // Steps along the new facing rather than straight at the target, which makes the elf fly a
    // curve while it is still turning.
    t.SetPosition(t.Position() + t.Forward() * step);
    if (m_elveCfg && m_elveCfg->isground) {
        plaf::RaycastHit hit;
        // The ray runs from 1 above the elf to 1 below it, so at height 5 it finds ground between
        // 6 and 4. Without a hit the height stays.
        if (plaf::Physics::Raycast(t.Position() + plaf::Vector3{0, kGroundProbeHeight, 0}, {0, -1, 0},
                                   kGroundProbeLength, m_canMoveLayer, &hit))
            t.SetPosition(hit.point);
    }
}

void ClientShow_ElvesController::MoveToTgtByNav(bool& isReached) {
    CalMovePath();
    // With no path there is nowhere to go, so this counts as arrival.
    if (m_navPath.empty()) {
        isReached = true;
        return;
    }
    plaf::Transform& t = GetTransform();
    const float step = m_moveSpeed * plaf::Time::DeltaTime();
    const plaf::Vector3 position = t.Position();
    if (step > (m_navPath.back() - position).Magnitude()) {
        isReached = true;
        return;
    }
    isReached = false;
    const plaf::Vector3 corner = m_navPath.front();
    // A corner within one step is snapped to and dropped, and the rest of the step is not used.
    // The last corner never gets here, because the check above has already returned for it; the
    // path therefore keeps at least one corner.
    if (step > (corner - position).Magnitude()) {
        t.SetPosition(corner);
        m_navPath.erase(m_navPath.begin());
        return;
    }
    plaf::Vector3 toCorner = corner - position;
    toCorner.y = 0;
    const float angle = AngleBetween(t.Forward(), toCorner);
    const float turn = m_rotateSpeed * plaf::Time::DeltaTime();
    if (angle < turn)
        SetForward(t, toCorner);
    else
        t.SetRotation(plaf::Multiply(plaf::AngleAxis(turn, {0, 1, 0}), t.Rotation()));
    t.SetPosition(position + t.Forward() * step);
}

bool ClientShow_ElvesController::IsCurNavPath4TgtPos() const {
    // A path stays in use while the target is within 0.1 of the one it was computed for, which
    // avoids a new search for every small shift.
    return (m_lastCalTgtPos - m_tgtPos).Magnitude() <= kNavTargetTolerance;
}

void ClientShow_ElvesController::CalMovePath() {
    if (IsCurNavPath4TgtPos()) return;
    // Noted before the search, so a failed one is not repeated each frame but only once the target
    // has moved beyond the tolerance.
    m_lastCalTgtPos = m_tgtPos;
    m_navPath.clear();
    UnitController* owner = m_playerController.Get();
    const Unit* unit = owner ? owner->GetLocatable<Unit>() : nullptr;
    if (!unit) return;
    plaf::NavMeshPath path;
    if (plaf::NavMesh::CalculatePath(GetTransform().Position(), m_tgtPos, unit->NavAreaMask(), path))
        m_navPath = path.corners;
}

void ClientShow_ElvesController::OnFrame() {
    switch (m_showType) {
    case ClientShow_ElvesShowType::FollowPlayer_moveItself: StartType_FollowPlayer_MoveItself(); break;
    case ClientShow_ElvesShowType::FollowPlayer_rotateAround: StartType_FollowPlayer_rotateAround(); break;
    // The other types are not moved from here, and they do not look for loot either.
    default: break;
    }
}
