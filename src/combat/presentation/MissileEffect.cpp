/*
 * Flies one pool effect from a start point towards a target or a fixed end point, along a line, an
 * arc or a homing curve. Init starts the effect and works out the flight plan, so it must run
 * before the first Update, which then moves the effect by the frame time. Arrival sets the hit
 * flag and plays the hit effect; losing the unit a flight depends on sets the flag alone. Destory
 * gives the flying effect back to the pool.
 */
#include "combat/presentation/MissileEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "world/LocatableController.h"

namespace {

constexpr float kArriveDistance = 0.3f;

float Dot(const plaf::Vector3& a, const plaf::Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A vector too short to have a direction gives zero instead of a division by almost nothing.
plaf::Vector3 Normalized(const plaf::Vector3& v) {
    const float m = v.Magnitude();
    return m > 1e-6f ? v * (1.0f / m) : plaf::Vector3{};
}

// Depth first: a child's whole subtree is searched before its next sibling. The object itself is
// not tested.
plaf::GameObject* FindDescendant(plaf::GameObject& object, const std::string& name) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        plaf::GameObject* child = object.Child(i);
        if (child->Name() == name) return child;
        if (plaf::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

MissileEffect::MissileEffect(ObjGUID caster, ObjGUID target, std::string effectID, std::string hitSfxId, float speed,
                             plaf::Vector3 startPos, plaf::Vector3 endPos, int32_t keyValue, MISSILE_TYPE missileType)
    : m_casterGuid(caster), m_targetGuid(target), m_effectID(std::move(effectID)), m_hitSfxID(std::move(hitSfxId)),
      m_keyValue(keyValue), m_position(startPos), m_endPos(endPos), m_type(missileType) {
    // For the homing type the speed argument is stored as the duration; its pace comes from
    // m_realSpeed instead.
    if (missileType == MISSILE_TYPE::MISSILE_TYPE_MISSILE) {
        m_Duration = speed;
    } else {
        m_startPos = startPos;
        m_speed = speed;
    }
}

plaf::GameObject* MissileEffect::SceneObjectOf(ObjGUID guid) const {
    AppGame* app = AppGame::Instance();
    LocatableController* controller = app ? app->GetLocatableController(guid) : nullptr;
    return controller ? controller->GetGameObject() : nullptr;
}

// Aims at the "Center" child if there is one, otherwise one unit above the target's origin. With
// no target it returns the missile's own position, a distance of 0.
plaf::Vector3 MissileEffect::TargetPoint() const {
    if (plaf::GameObject* center = m_targetCenter.Get()) return center->GetTransform().Position();
    plaf::GameObject* target = SceneObjectOf(m_targetGuid);
    return target ? target->GetTransform().Position() + plaf::Vector3{0, 1, 0} : m_position;
}

void MissileEffect::Init() {
    EffectManager* pool = EffectManager::Instance();
    m_sfxHandle = pool ? pool->PlayEffect(m_effectID, m_position, plaf::Quaternion{}, plaf::Vector3{1, 1, 1}) : -1;
    plaf::GameObject* target = SceneObjectOf(m_targetGuid);
    // An arc flies to a fixed end point and can do without a target; the other types have nothing
    // to plan without one.
    if (!target && m_type != MISSILE_TYPE::MISSILE_TYPE_PARABOLA) return;
    if (target && !m_targetCenter.Get()) m_targetCenter = plaf::Ref<plaf::GameObject>(FindDescendant(*target, "Center"));
    if (m_type == MISSILE_TYPE::MISSILE_TYPE_PARABOLA) {
        const float d = (m_endPos - m_position).Magnitude();
        // The arc peaks at half the distance: 10 units at speed 5 give a height of 5 and a flight
        // of 2 seconds.
        m_maxHeight = d * 0.5f;
        m_Duration = m_speed > 0 ? d / m_speed : 0.0f;  // no speed: arrives in its first frame
        m_DurationPass = 0;
    } else if (m_type == MISSILE_TYPE::MISSILE_TYPE_LINE) {
        m_Duration = m_speed > 0 ? (TargetPoint() - m_position).Magnitude() / m_speed : 0.0f;
        m_DurationPass = 0;
    } else if (m_type == MISSILE_TYPE::MISSILE_TYPE_MISSILE) {
        const plaf::Vector3 toTarget = TargetPoint() - m_position;
        m_DirSe = Normalized({toTarget.x, 0, toTarget.z});
        m_initDir = {0, 1, 0};
        // A heading of (0, 0) has no direction: drawn again.
        int x = 0, z = 0;
        while (x == 0 && z == 0) {
            x = plaf::Random::Range(-10, 10);
            z = plaf::Random::Range(-10, 10);
        }
        m_targetDir = Normalized({static_cast<float>(x), 0, static_cast<float>(z)});
        m_realSpeed = 8;
    }
}

void MissileEffect::Update() {
    AppGame* app = AppGame::Instance();
    Update(app ? app->RealDeltaTime(false) : 0.0f);
}

void MissileEffect::Update(float dt) {
    switch (m_type) {
    case MISSILE_TYPE::MISSILE_TYPE_LINE: UpdateLine(dt); break;
    case MISSILE_TYPE::MISSILE_TYPE_PARABOLA: UpdateParabola(dt); break;
    case MISSILE_TYPE::MISSILE_TYPE_MISSILE: UpdateMissile(dt); break;
    default: break;
    }
}

void MissileEffect::Arrive(const plaf::Vector3& at) {
    m_position = at;
    m_bHitTarget = true;
    EffectManager* pool = EffectManager::Instance();
    if (pool && !m_hitSfxID.empty()) pool->PlayEffect(m_hitSfxID, at, plaf::Quaternion{}, plaf::Vector3{1, 1, 1});
}

void MissileEffect::UpdateLine(float dt) {
    // The target is gone: the flight ends where it is, without a hit effect.
    if (!SceneObjectOf(m_targetGuid)) {
        m_bHitTarget = true;
        return;
    }
    const plaf::Vector3 target = TargetPoint();
    const plaf::Vector3 toTarget = target - m_position;
    const float dist = toTarget.Magnitude();
    const plaf::Vector3 dir = Normalized(toTarget);
    // Picks the speed that still arrives on time as the target moves, held between one and three
    // times m_speed. With 10 units and 1 second left it is 10, and a base speed of 5 allows 5 to
    // 15. The small constant prevents a division by zero when time is just up; once overdue, the
    // negative result is raised to m_speed.
    float v = dist / (m_Duration - m_DurationPass + 0.00001f);
    v = std::min(std::max(v, m_speed), 3 * m_speed);
    m_DurationPass += dt;
    const plaf::Vector3 next = m_position + dir * (v * dt);
    // The dot product turns negative when the next step would pass the target, so a long frame
    // cannot jump over it: 1 unit away with a step of 2 counts as arrival.
    if (dist < kArriveDistance || m_speed <= 0 || Dot(toTarget, target - next) < 0) {
        Arrive(target);
    } else {
        m_position = next;
    }
    MoveEffect(target);
}

void MissileEffect::UpdateMissile(float dt) {
    if (!SceneObjectOf(m_targetGuid)) {
        m_bHitTarget = true;
        return;
    }
    const plaf::Vector3 target = TargetPoint();
    // Gains 10 units per second each second: from 8 at the start to 28 after two seconds.
    m_realSpeed += 10 * dt;
    m_DurationPass += dt;
    const plaf::Vector3 toTarget = Normalized(target - m_position);
    plaf::Quaternion heading;
    // The first second turns from straight up to the random level heading, the next one towards
    // the target's current place; after that it points straight at the target.
    if (m_DurationPass < 1) {
        heading = plaf::Slerp(plaf::LookRotation(m_initDir), plaf::LookRotation(m_targetDir), m_DurationPass);
    } else if (m_DurationPass < 2) {
        heading = plaf::Slerp(plaf::LookRotation(m_targetDir), plaf::LookRotation(toTarget), m_DurationPass - 1);
    } else {
        heading = plaf::LookRotation(toTarget);
    }
    EffectManager* pool = EffectManager::Instance();
    const plaf::Vector3 forward = pool && pool->HasEffect(m_sfxHandle) ? Normalized(plaf::Rotate(heading, {0, 0, 1}))
                                                                         : plaf::Vector3{1, 0, 0};
    if (pool) pool->SetRotation(m_sfxHandle, heading);
    // The turn restarts from the heading just reached, so in the second phase the missile closes
    // in faster than a plain blend would.
    if (m_DurationPass > 1 && m_DurationPass < 2) m_targetDir = forward;
    if ((target - m_position).Magnitude() < kArriveDistance) {
        Arrive(target);
    } else {
        m_position = m_position + forward * (m_realSpeed * dt);
    }
    if (!pool) return;
    pool->SetPosition(m_sfxHandle, m_position);
    pool->SetRotation(m_sfxHandle, plaf::LookRotation(forward));
}

void MissileEffect::UpdateParabola(float dt) {
    if (!SceneObjectOf(m_casterGuid)) {
        m_bHitTarget = true;
        return;
    }
    m_DurationPass += dt;
    const float t = m_Duration > 0 ? m_DurationPass / m_Duration : 1.0f;
    // The ground path stops at the end point, while the height uses the unclamped t. Halfway
    // through a 10-unit arc the sine is 1 and adds the full 5.
    const float c = std::clamp(t, 0.0f, 1.0f);
    const plaf::Vector3 planned{m_startPos.x + (m_endPos.x - m_startPos.x) * c,
                                m_startPos.y + (m_endPos.y - m_startPos.y) * c +
                                    std::sin(t * std::numbers::pi_v<float>) * m_maxHeight,
                                m_startPos.z + (m_endPos.z - m_startPos.z) * c};
    // Tests the position of the previous frame, before the new one is taken over. A zero duration
    // arrives at once and never uses the arc.
    if ((m_endPos - m_position).Magnitude() < kArriveDistance || m_Duration <= 0) {
        Arrive(m_endPos);
    } else {
        m_position = planned;
    }
    MoveEffect(m_endPos);
}

void MissileEffect::MoveEffect(const plaf::Vector3& lookAt) {
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    pool->SetPosition(m_sfxHandle, m_position);
    // Very close to the point there is no dependable direction to look in, so the last rotation
    // stays.
    if ((lookAt - m_position).Magnitude() > 0.1f)
        pool->SetRotation(m_sfxHandle, plaf::LookRotation(lookAt - m_position));
}

void MissileEffect::Destory() {
    // A handle of -1 means that Init had no pool or never ran, so there is nothing to remove.
    if (EffectManager* pool = EffectManager::Instance(); pool && m_sfxHandle != -1) pool->RemoveEffect(m_sfxHandle);
}
