/*
 * Plays configured spell effects and flies code-driven missiles, all through the shared effect
 * pool. A configured text runs from SetSpellState through SetEffect, which parses it and schedules
 * StartPlay, and StartPlay picks the attach point by play type and keeps the pool id. The missile
 * methods place a pool effect themselves; after that Update moves it along its forward axis, or
 * the Parabola task steers it, or it stays where it was put. A state of -1 marks the end, and
 * Destory then gives the effect back. Delayed work holds only weak references, so the object must
 * already be owned by a shared_ptr when any of this starts.
 */
#include "combat/presentation/SpellEffect.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "app/MathUtils.h"
#include "combat/presentation/EffectText.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/effects/ChainParticle.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/ArcLineEffect.h"
#include "presentation/effects/BloodSuckingEffect.h"
#include "presentation/effects/FireChainEffect.h"
#include "presentation/effects/GhostMoveEffect.h"
#include "presentation/effects/MoveByStepEffect.h"
#include "presentation/effects/RandomRota.h"
#include "scene/effects/PlayerDefEffect.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"
#include "world/MoveableController.h"
#include "world/UnitController.h"

namespace {

// Seconds. A taken missile waits on this life until StartMoving sets the real one, so it has to
// outlast the start delay.
constexpr float kEffectLife = 10.0f;
// The dexterity at which a configured start delay shrinks to zero; below it the cut is linear.
constexpr float kFullDexterity = 30000.0f;
const plaf::Vector3 kOne{1, 1, 1};
const plaf::Vector3 kUp{0, 1, 0};

// Looks the controller up afresh on each call, so delayed code keeps only the guid and has to test
// the result for null.
LocatableController* ControllerOf(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    return app ? app->GetLocatableController(guid) : nullptr;
}

// A faulty configuration is refused with one warning per text.
void WarnOnce(const std::string& text, const std::string& why) {
    // Keyed by the whole configuration text and kept for the life of the process, so a second,
    // different reason for the same text is not logged.
    static std::set<std::string> warned;
    if (!warned.insert(text).second) return;
    plaf::Log::Warning("spell effect \"" + text + "\" not played: " + why);
}

const plaf::Transform* TransformOf(plaf::GameObject* object) { return object ? &object->GetTransform() : nullptr; }

// Moves the transform by (x, 0, z) in its own frame.
void MoveInOwnFrame(plaf::Transform& t, float x, float z) {
    // The offset is turned by the rotation the transform has now, so callers must set or correct
    // the rotation before or after this call with that in mind.
    t.SetPosition(t.Position() + plaf::Rotate(t.Rotation(), {x, 0, z}));
}

float MissileDelay(const AttackPosition& ap) {
    const int64_t ms = static_cast<int64_t>(ap.workTime) - static_cast<int64_t>(ap.appearTime);
    return static_cast<float>(std::max<int64_t>(ms, 0)) / 1000.0f;
}

} // namespace

// --- configurations ---

SpellEffect::SpellEffectPlayInfo::SpellEffectPlayInfo(std::vector<std::string> cfgs, int32_t comboIdx,
                                                       ObjGUID casterGuid)
    : Cfgs(std::move(cfgs)) {
    // Too few fields leave CanPlay false and fault empty, so SetEffect drops the text without a
    // warning.
    if (Cfgs.size() < 3) return;
    // The combo index picks one of the names: "a&b&c" with index 1 plays "b", and index 3 is
    // refused.
    const std::vector<std::string> names = EffectText::Split(Cfgs[0], '&');
    if (comboIdx < 0 || static_cast<size_t>(comboIdx) >= names.size()) {
        fault = "combo index " + std::to_string(comboIdx) + " beyond the names";
        return;
    }
    SfxName = names[static_cast<size_t>(comboIdx)];
    IsFollow = Cfgs[1] == "true";
    PlayType = Cfgs[2];
    // An unreadable duration becomes 0, which SetEffectScaleAndDur takes as "leave it alone"; an
    // unreadable scale becomes 1.
    if (Cfgs.size() > 3) Duration = EffectText::ToInt(Cfgs[3]).value_or(0);
    if (Cfgs.size() > 4) Scale = EffectText::ToFloat(Cfgs[4]).value_or(1.0f);
    if (Cfgs.size() > 5) IsNoRotation = Cfgs[5] == "NoRotation";
    float delayMs = 0;
    if (Cfgs.size() > 6) delayMs = EffectText::ToFloat(Cfgs[6]).value_or(0.0f);
    // An empty offset field is allowed and keeps the zero offset. A filled one must start with
    // three readable numbers, or the whole configuration is refused.
    if (Cfgs.size() > 7 && !Cfgs[7].empty()) {
        const std::vector<std::string> xyz = EffectText::Split(Cfgs[7], ',');
        std::optional<float> x, y, z;
        if (xyz.size() >= 3) x = EffectText::ToFloat(xyz[0]), y = EffectText::ToFloat(xyz[1]), z = EffectText::ToFloat(xyz[2]);
        if (!x || !y || !z) {
            fault = "offset \"" + Cfgs[7] + "\" is not three numbers";
            return;
        }
        m_offset = {*x, *y, *z};
    }
    // Stays 0 when the caster or its data is missing, which leaves the configured delay uncut.
    float dexterity = 0;
    if (LocatableController* caster = ControllerOf(casterGuid)) {
        if (const Locatable* data = caster->locatable()) {
            dexterity = static_cast<float>(data->GetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Dexterity)));
        }
    }
    // With dexterity 15000 and a delay of 600 ms this is (1 - 0.5) * 0.6 = 0.3 seconds; from 30000
    // upwards it is 0. The outer max turns a negative configured delay into an immediate start.
    DelayTime = std::max((1.0f - std::min(dexterity / kFullDexterity, 1.0f)) * (delayMs / 1000.0f), 0.0f);
    // Set last, so each early return above leaves the configuration refused.
    CanPlay = true;
}

// Falls back step by step: the non-rotating node if asked for and present on a unit, then the
// effect point, then the controller's own object.
plaf::GameObject* SpellEffect::SpellEffectPlayInfo::GetSfxTarget(LocatableController& lc) const {
    if (IsNoRotation) {
        if (auto* unit = dynamic_cast<UnitController*>(&lc)) {
            if (plaf::GameObject* node = unit->mGoNoRotation.Get()) return node;
        }
    }
    if (plaf::GameObject* point = lc.SFX_Point()) return point;
    return lc.GetGameObject();
}

SpellEffect::SpellEffect(ObjGUID casterGuid, uint32_t animTime, const std::string& sfxId, int32_t state, int32_t key,
                         int32_t comboIndex, ObjGUID targetGuid)
    : m_spellAnimTime(animTime), m_curSpellState(-1), m_defaultSpellState(state), m_casterGuid(casterGuid),
      m_targetGuid(targetGuid), m_hitEffectDelay(HIT_EFFECT_DISABLE_VALUE), m_auraDuration(-1), m_keyValue(key),
      m_comboIndex(comboIndex) {
    // Only the first colon splits. Without one, npos makes substr take the whole text and m_sfxId2
    // stays empty.
    const size_t colon = sfxId.find(':');
    m_sfxId = sfxId.substr(0, colon);
    if (colon != std::string::npos) m_sfxId2 = sfxId.substr(colon + 1);
    if (m_sfxId == "0") m_sfxId.clear();
    if (m_sfxId2 == "0") m_sfxId2.clear();
}

// Setting the current state again does nothing, so Init cannot start the effects twice. The
// configured constructor begins at -1, which lets the first real state through.
void SpellEffect::SetSpellState(int32_t state) {
    if (state == m_curSpellState) return;
    m_curSpellState = state;
    mTimeToLife = kEffectLife;
    AppGame* app = AppGame::Instance();
    // State and life are already set here, so an effect whose caster is not moveable shows nothing
    // but still counts down in Update and finishes normally.
    if (!app || !app->GetController<MoveableController>(m_casterGuid)) return;
    SetEffect(m_sfxId);
    if (!m_sfxId2.empty()) SetEffect(m_sfxId2);
}

void SpellEffect::SetEffect(const std::string& sfxid) {
    if (sfxid.empty() || !ControllerOf(m_casterGuid)) return;
    SpellEffectPlayInfo info(EffectText::Split(sfxid, '|'), m_comboIndex, m_casterGuid);
    if (!info.CanPlay) {
        if (!info.fault.empty()) WarnOnce(sfxid, info.fault);
        return;
    }
    // An effect bound to a target is not even scheduled without one. The target can still vanish
    // during the delay, so StartPlay and the script callback look it up again.
    const bool needsTarget = info.PlayType == "target" || info.PlayType == "BundleScript";
    if (needsTarget && !ControllerOf(m_targetGuid)) return;
    std::weak_ptr<SpellEffect> weak = weak_from_this();
    // The parsed info is copied into the callback. The weak reference covers an effect that was
    // released meanwhile, and mDestroyed one that was ended but is still held by somebody.
    GameTools::DelayToInvokeDo(
        [weak, info] {
            std::shared_ptr<SpellEffect> self = weak.lock();
            if (self && !self->mDestroyed) self->StartPlay(info);
        },
        info.DelayTime);
}

// The text is parsed only after the wait, so its own dexterity-cut delay comes on top of `time`.
// No mDestroyed test is needed here, because the callback that SetEffect schedules makes it.
void SpellEffect::WaitSetEffect(float time, const std::string& sfxid) {
    std::weak_ptr<SpellEffect> weak = weak_from_this();
    GameTools::DelayToInvokeDo(
        [weak, sfxid] {
            if (std::shared_ptr<SpellEffect> self = weak.lock()) self->SetEffect(sfxid);
        },
        time);
}

void SpellEffect::StartPlay(const SpellEffectPlayInfo& info) {
    LocatableController* caster = ControllerOf(m_casterGuid);
    std::weak_ptr<SpellEffect> weak = weak_from_this();
    const plaf::Vector3 offset = info.m_offset;
    auto onLoaded = [weak, offset](plaf::GameObject& instance) {
        if (std::shared_ptr<SpellEffect> self = weak.lock()) self->OnLoadFinish(instance, offset);
    };
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    int64_t id = -1;
    if (info.PlayType == "self") {
        if (!caster) return;
        const plaf::Vector3 scale = info.IsFollow ? kOne : caster->GetGameObject()->GetTransform().LocalScale();
        id = pool->PlayEffect(info.SfxName, info.GetSfxTarget(*caster), info.IsFollow, caster->PositionReal(),
                             caster->RotationReal(), scale, false, onLoaded);
    } else if (info.PlayType == "target") {
        LocatableController* target = ControllerOf(m_targetGuid);
        if (!target) return;
        if (info.IsFollow) {
            id = pool->PlayEffect(info.SfxName, info.GetSfxTarget(*target), true, target->PositionReal(),
                                 target->RotationReal(), kOne, false, onLoaded);
        } else {
            // A free effect stands at the target but faces the way the caster does, so this branch
            // needs both controllers, while the following one needs only the target.
            if (!caster) return;
            id = pool->PlayEffect(info.SfxName, info.GetSfxTarget(*target), false, target->PositionReal(),
                                 caster->RotationReal(), kOne, false, onLoaded);
        }
    } else if (info.PlayType == "BundleScript") {
        if (!caster) return;
        const ObjGUID casterGuid = m_casterGuid, targetGuid = m_targetGuid;
        // Captures guids instead of controllers, since either unit can be gone by the time the
        // instance is loaded.
        auto onScriptLoaded = [weak, offset, casterGuid, targetGuid](plaf::GameObject& instance) {
            std::shared_ptr<SpellEffect> self = weak.lock();
            if (!self) return;
            self->OnLoadFinish(instance, offset);
            // The off-and-on switch comes before the script components are started, so whatever it
            // resets is reset ahead of their Play calls.
            instance.SetActive(false);
            instance.SetActive(true);
            LocatableController* c = ControllerOf(casterGuid);
            LocatableController* t = ControllerOf(targetGuid);
            // Without a caster no script is started. Without a target the scripts still run and
            // get a null object next to the guid.
            if (c) self->OnSpecialScriptSFXLoadFinish(*c, instance, t ? t->GetGameObject() : nullptr, targetGuid);
        };
        id = pool->PlayEffect(info.SfxName, caster->GetGameObject(), false, caster->PositionReal(), plaf::Quaternion{},
                             kOne, false, onScriptLoaded);
    } else {
        // Any other play type is taken as the name of a node on the caster's model. If the model
        // or node is missing the effect is attached to the caster's object, so an unknown name
        // still plays.
        if (!caster) return;
        plaf::GameObject* model = caster->m_MeshObject.Get();
        plaf::GameObject* node = model ? caster->GetGd(model, info.PlayType) : nullptr;
        if (!node) node = caster->GetGameObject();
        id = pool->PlayEffect(info.SfxName, node, info.IsFollow, false, onLoaded);
    }
    // An id of -1 makes SetEffectScaleAndDur return at once, so CbPlaySuc is not called for an
    // effect the pool refused.
    m_sfxHandle = id;
    SetEffectScaleAndDur(info);
}

void SpellEffect::OnLoadFinish(plaf::GameObject& instance, const plaf::Vector3& offset) {
    plaf::Transform& t = instance.GetTransform();
    // Turns the offset by the effect's rotation first, so the configured numbers count along the
    // effect's own axes.
    t.SetLocalPosition(t.LocalPosition() + plaf::Rotate(t.Rotation(), offset));
    if (RandomRota* rota = instance.GetComponentInChildren<RandomRota>(true)) rota->ReRandom();
}

// Zero means "not configured" for both duration and scale. The callback comes last, so a listener
// finds the duration and scale already applied.
void SpellEffect::SetEffectScaleAndDur(const SpellEffectPlayInfo& playInfo) {
    if (m_sfxHandle == -1) return;
    if (playInfo.Duration != 0) SetAuraDuration(playInfo.Duration);
    if (playInfo.Scale != 0) {
        if (EffectManager* pool = EffectManager::Instance())
            pool->SetlocalScale(m_sfxHandle, {playInfo.Scale, playInfo.Scale, playInfo.Scale});
    }
    if (CbPlaySuc) CbPlaySuc(m_sfxHandle);
}

// One prefab may carry several kinds of script, and each kind found is started with the inputs it
// takes. targetTrans is null when the target has gone.
void SpellEffect::OnSpecialScriptSFXLoadFinish(LocatableController& caster, plaf::GameObject& sfx,
                                               plaf::GameObject* targetObj, ObjGUID targetGuid) {
    const plaf::Transform* casterTrans = &caster.GetGameObject()->GetTransform();
    const plaf::Transform* targetTrans = TransformOf(targetObj);
    for (ChainParticle* chain : sfx.GetComponentsInChildren<ChainParticle>(true)) chain->Play(&sfx.GetTransform(), targetGuid, casterTrans);
    for (FireChainEffect* fire : sfx.GetComponentsInChildren<FireChainEffect>(true)) fire->Play(targetGuid);
    // The ghost gets a weak reference to this effect and so does not keep it alive.
    for (GhostMoveEffect* ghost : sfx.GetComponentsInChildren<GhostMoveEffect>(true)) ghost->Play(caster.PositionReal(), targetGuid, weak_from_this());
    if (BloodSuckingEffect* blood = sfx.GetComponentInChildren<BloodSuckingEffect>(true)) {
        blood->Play(casterTrans, targetTrans);
    }
    for (ArcLineEffect* arc : sfx.GetComponentsInChildren<ArcLineEffect>(true)) arc->Play(casterTrans, targetTrans);
    for (MoveByStepEffect* step : sfx.GetComponentsInChildren<MoveByStepEffect>(true)) step->Play(casterTrans, targetTrans, true);
    for (PlayerDefEffect* def : sfx.GetComponentsInChildren<PlayerDefEffect>(true)) def->Play(caster.GetGameObject());
}

// --- missiles ---

plaf::Transform* SpellEffect::MissileTransform() const {
    // Only TakeMissile fills m_missileGo. For configured effects, default missiles and staged arcs
    // this is null, and Update then just counts time.
    plaf::GameObject* object = m_missileGo.Get();
    return object ? &object->GetTransform() : nullptr;
}

// The handle is stored before the proxy is checked, so Destory can hand it back in either case.
// Removal by the pool's own duration is switched off because mTimeToLife decides the end from here
// on.
plaf::Transform* SpellEffect::TakeMissile(int64_t handle) {
    m_sfxHandle = handle;
    EffectManager* pool = EffectManager::Instance();
    EffectProxy* proxy = pool ? pool->GetEffectById(handle) : nullptr;
    if (!proxy) return nullptr;
    proxy->NotRemoveByDurationTime();
    mTimeToLife = kEffectLife;
    m_missileGo = proxy->GetGameObject();
    return &proxy->GetTransform();
}

// Until the callback runs mSpeed is 0 and the missile hangs at its start. `time` is in
// milliseconds and counts from the launch, not from the appearance: 1500 leaves 1.5 seconds of
// flight.
void SpellEffect::StartMoving(float delaySeconds, float speed, float time) {
    std::weak_ptr<SpellEffect> weak = weak_from_this();
    GameTools::DelayToInvokeDo(
        [weak, speed, time] {
            std::shared_ptr<SpellEffect> self = weak.lock();
            if (!self || self->mDestroyed) return;
            self->mSpeed = speed;
            self->mTimeToLife = time / 1000.0f;
        },
        delaySeconds);
}

void SpellEffect::PlayFollowMultiSfx(const std::string& sfxName, ObjGUID targetGuid, float time, float speed,
                                     const AttackPosition& ap) {
    AppGame* app = AppGame::Instance();
    plaf::GameObject* target = app ? app->GetGameObject(targetGuid) : nullptr;
    if (!target) return;
    m_curSpellState = 0;
    // Read once. Update moves the missile along its forward axis and does not aim again, so later
    // steps of the target do not bend the flight.
    const plaf::Vector3 targetPos = target->GetTransform().Position();
    EffectManager* pool = EffectManager::Instance();
    const int64_t id =
        pool ? pool->PlayEffect(sfxName, ap.startPos, plaf::LookRotation(targetPos - ap.startPos), kOne) : -1;
    plaf::Transform* missile = TakeMissile(id);
    // The state is already 0, but a fresh object still has no life left, so its next Update
    // finishes it.
    if (!missile) return;
    // The offset must come before the AmendQuat turn: it is measured along the line to the target,
    // and the corrected axes would shift the missile elsewhere.
    MoveInOwnFrame(*missile, ap.offsetx, ap.offsetz);
    missile->SetRotation(plaf::Multiply(LocatableController::AmendQuat, missile->Rotation()));
    mTargetPos = targetPos;
    StartMoving(MissileDelay(ap), speed, time);
}

void SpellEffect::PlayLineMissileSfx(const std::string& sfxName, float time, float speed, const AttackPosition& ap,
                                     const plaf::Vector3& targetPos, bool isBackLine) {
    m_curSpellState = 0;
    // Normalized so that the default target below lies exactly ten units away, whatever the length
    // of startDir.
    const plaf::Vector3 dir = plaf::Rotate(plaf::AngleAxis(ap.dir, kUp), MathUtils::Normalized(ap.startDir));
    EffectManager* pool = EffectManager::Instance();
    const int64_t id = pool ? pool->PlayEffect(sfxName, ap.startPos, plaf::LookRotation(dir), kOne) : -1;
    plaf::Transform* missile = TakeMissile(id);
    if (!missile) return;
    MoveInOwnFrame(*missile, ap.offsetx, ap.offsetz);
    // A non-zero mInitPos is the mark of a missile that returns; zero tells Update that there is
    // only one leg.
    mInitPos = isBackLine ? missile->Position() : plaf::Vector3{};
    // A zero targetPos stands for "no target" and is replaced by a point straight ahead: from (1,
    // 0, 0) with direction (0, 0, 1) it is (1, 0, 10).
    mTargetPos = targetPos == plaf::Vector3{} ? missile->Position() + dir * 10.0f : targetPos;
    StartMoving(MissileDelay(ap), speed, time);
}

// The effect is not taken with TakeMissile, so Update never moves it; it stays at startPos until
// its life, 3000 ms being 3 seconds, runs out.
void SpellEffect::PlayDefaultMissileSfx(const std::string& sfxName, float time, const plaf::Vector3& startPos,
                                        const plaf::Vector3& startDir) {
    m_curSpellState = 0;
    mTimeToLife = time / 1000.0f;
    EffectManager* pool = EffectManager::Instance();
    const plaf::Quaternion turn = plaf::Multiply(LocatableController::AmendQuat, plaf::LookRotation(startDir));
    m_sfxHandle = pool ? pool->PlayEffect(sfxName, startPos, turn, kOne) : -1;
}

// Tilted up while far, levelling out on arrival, where it rests for half a second of life.
plaf::Task SpellEffect::Parabola(std::weak_ptr<SpellEffect> weak, plaf::Ref<plaf::GameObject> go,
                                 plaf::Vector3 targetPos, float speed) {
    // The parameters are taken by value because they must survive in the coroutine between frames;
    // references to the caller's temporaries would dangle after the first wait.
    plaf::GameObject* first = go.Get();
    if (!first) co_return;
    const plaf::Quaternion startRotation = first->GetTransform().Rotation();
    const float d0 = (targetPos - first->GetTransform().Position()).Magnitude();
    bool moving = true;
    for (;;) {
        // Both are resolved again each frame, since the pool object or the spell effect can
        // disappear during the wait.
        plaf::GameObject* object = go.Get();
        std::shared_ptr<SpellEffect> self = weak.lock();
        if (!object || !self) co_return;
        const float dt = plaf::Time::DeltaTime();
        // Refers into *self, so it must not be used after the reset at the end of the loop.
        float& timeToLife = self->mTimeToLife;
        if (timeToLife <= 0) {
            self->m_curSpellState = -1;
            co_return;
        }
        timeToLife -= dt;
        if (moving) {
            plaf::Transform& t = object->GetTransform();
            // Aims straight at the target again each frame, because the tilt added below leads the
            // missile off the direct line.
            t.SetRotation(plaf::LookRotation(targetPos - t.Position()));
            const float d = (targetPos - t.Position()).Magnitude();
            const float ratio = d0 > 0 ? std::min(1.0f, d / d0) : 0.0f;
            // The tilt fades with the remaining distance: at the start -45 is limited to -42,
            // halfway it is -22.5, at a tenth of the way left -4.5. The d0 test above avoids a
            // division by zero when the missile starts on the target.
            const float tilt = std::clamp(-45.0f * ratio, -42.0f, 42.0f);
            t.SetRotation(plaf::Multiply(t.Rotation(), plaf::AngleAxis(tilt, {1, 0, 0})));
            // Within half a unit the missile snaps onto the target and gets its launch rotation
            // back; the loop goes on only to run down the short rest.
            if (d < 0.5f) {
                moving = false;
                timeToLife = 0.5f;
                t.SetPosition(targetPos);
                t.SetRotation(startRotation);
            } else {
                // The step is capped at the remaining distance: speed 20 and dt 0.1 would give 2
                // units, but with 1.2 left it moves 1.2.
                t.SetPosition(t.Position() + t.Forward() * std::min(speed * dt, d));
            }
        }
        // Lets go before the wait. A strong reference held across it would keep the effect alive
        // and the weak check could no longer end the task.
        self.reset();
        co_await plaf::NextFrame{};
    }
}

void SpellEffect::PlayMultiStageAttackEffect(const std::string& sfx, const AttackPosition& ap,
                                             const plaf::Vector3& targetPos, float speed) {
    const std::vector<std::string> parts = EffectText::Split(sfx, '|');
    m_curSpellState = 0;
    if (parts.size() > 1) {
        if (std::optional<float> ms = EffectText::ToFloat(parts[1])) mTimeToLife = *ms / 1000.0f;
    }
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    const int64_t id = pool->PlayEffect(parts[0], ap.startPos, plaf::LookRotation(ap.startDir), kOne);
    m_sfxHandle = id;
    EffectProxy* proxy = pool->GetEffectById(id);
    if (!proxy) return;
    plaf::Transform* t = &proxy->GetTransform();
    mTimeToLife = kEffectLife;
    // Here the offset is applied before the turn by ap.dir, so it counts along the plain startDir;
    // PlayLineMissileSfx applies it after that turn.
    MoveInOwnFrame(*t, ap.offsetx, ap.offsetz);
    t->SetRotation(plaf::Multiply(plaf::Multiply(LocatableController::AmendQuat, plaf::AngleAxis(ap.dir, kUp)),
                                  t->Rotation()));
    AppGame* app = AppGame::Instance();
    if (!app) return;
    // m_missileGo is left unset, so Update does not move this effect and its path belongs to the
    // task alone.
    app->StartTask(Parabola(weak_from_this(), plaf::Ref<plaf::GameObject>(proxy->GetGameObject()), targetPos, speed));
}

// --- frame step and end ---

void SpellEffect::Update() { Update(plaf::Time::DeltaTime()); }

// A one-way missile counts mTimeToLife down. A returning one first counts mTempTime up to that
// life and then spends the life on the way back: with 1 second and no start delay, it flies one
// second out and one back.
void SpellEffect::Update(float dt) {
    if (m_curSpellState == -1) return;
    plaf::Transform* missile = MissileTransform();
    if (missile && mSpeed > 0) {
        missile->SetPosition(missile->Position() + missile->Forward() * (mSpeed * dt));
        // The arrival test is skipped on the outward leg, so touching the target there does not
        // end a missile that still has to return.
        if (mInitPos == plaf::Vector3{} && (missile->Position() - mTargetPos).Magnitude() < 0.001f) mTimeToLife = 0;
    }
    if (mInitPos == plaf::Vector3{}) {
        mTimeToLife -= dt;
    } else if (mTempTime < mTimeToLife) {
        mTempTime += dt;
    } else {
        // The outward leg is over: back to the start point.
        mTargetPos = mInitPos;
        // Cleared only after it was copied to mTargetPos. From the next frame the countdown and
        // the arrival test apply to the return leg, and the new rotation matters because movement
        // follows the forward axis.
        mInitPos = {};
        if (missile) missile->SetRotation(plaf::LookRotation(mTargetPos - missile->Position()));
    }
    if (mTimeToLife <= 0) m_curSpellState = -1;
}

void SpellEffect::Destory() {
    // Set first and regardless of the handle, so a pending StartPlay or StartMoving callback does
    // nothing even while someone still holds the object.
    mDestroyed = true;
    if (m_sfxHandle != -1) {
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(m_sfxHandle);
        // Dropping the callback also frees whatever it captured.
        CbPlaySuc = nullptr;
    }
}
