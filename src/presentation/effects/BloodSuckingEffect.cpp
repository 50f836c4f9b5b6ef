/*
 * Spawns a run of pooled effect drops that fly out of the target and then home onto the caster.
 * Play copies the settings into one shared record and schedules the spawns; each spawn asks
 * EffectManager for an effect, gives the loaded instance a two-step move, and sets a timer to
 * remove it. Nothing after Play touches the component again, so the record must carry everything a
 * drop needs.
 */
#include "presentation/effects/BloodSuckingEffect.h"

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "app/GameTools.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRef.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/MoveByStepEffect.h"

namespace blood_sucking {

// The drain's settings as they were at Play: its drops go on even when the drain is gone.
struct Drain {
    std::string effectName;
    float lifeTime = 0;
    plaf::Vector3 startDirMin{}, startDirMax{}, endOffset{};
    float startSpeedMin = 0, startSpeedMax = 0, startDuration = 0;
    float toTargetStartTime = 0, toTargetSpeed = 0, toTargetBestDuration = 0;
    plaf::Ref<plaf::GameObject> caster;
    plaf::Ref<plaf::GameObject> target;
};

// Each axis is drawn on its own and the result is not normalised: the default direction limits
// give x and z from 0 to 1 with y fixed at 1, so a length between 1 and about 1.73.
plaf::Vector3 RandomBetween(const plaf::Vector3& min, const plaf::Vector3& max) {
    return {plaf::Random::Range(min.x, max.x), plaf::Random::Range(min.y, max.y), plaf::Random::Range(min.z, max.z)};
}

// The burst out of the target and the homing onto the caster.
std::vector<MoveByStepEffect::MoveStepInfo> DropSteps(const Drain& s) {
    MoveByStepEffect::MoveStepInfo burst;
    burst.m_step = MoveByStepEffect::StepType::Self;
    burst.m_startTime = 0;
    burst.m_dir = RandomBetween(s.startDirMin, s.startDirMax);
    burst.m_speed = plaf::Random::Range(s.startSpeedMin, s.startSpeedMax);
    burst.m_duration = s.startDuration;
    burst.m_decayCurve = plaf::AnimationCurve{plaf::Keyframe(0, 1, -1, -1), plaf::Keyframe(1, 0, -1, -1)};
    MoveByStepEffect::MoveStepInfo home;
    home.m_step = MoveByStepEffect::StepType::ToCaster;
    // Counted on the same clock as the burst's start of 0, so the steps can overlap: by default
    // the burst lasts 3 seconds and homing begins at 0.5.
    home.m_startTime = s.toTargetStartTime;
    home.m_speed = s.toTargetSpeed;
    home.m_duration = s.toTargetBestDuration;
    home.m_lookAtOffset = s.endOffset;
    home.m_decayCurve = plaf::AnimationCurve{plaf::Keyframe(0, 1), plaf::Keyframe(1, 1)};
    return {burst, home};
}

const plaf::Transform* TransformOf(const plaf::Ref<plaf::GameObject>& ref) {
    plaf::GameObject* object = ref.Get();
    return object ? &object->GetTransform() : nullptr;
}

void SpawnDrop(const std::shared_ptr<const Drain>& drain) {
    plaf::GameObject* target = drain->target.Get();
    EffectManager* pool = EffectManager::Instance();
    // A target that is gone skips just this drop; the check is repeated for each spawn.
    if (!target || !pool) return;
    auto onLoaded = [drain](plaf::GameObject& holder) {
        // On the drop's instance, which the pool stops and parks with its scripts.
        EffectProxy* proxy = holder.GetComponent<EffectProxy>();
        plaf::GameObject* drop = proxy && proxy->AssetInsGameObject ? proxy->AssetInsGameObject.Get() : &holder;
        auto* mover = drop->GetComponentInChildren<MoveByStepEffect>(true);
        // Added only when the instance has none, so an instance that already carries a mover does
        // not gain a second one. Its step list is replaced, which gives each drop fresh random
        // values.
        if (!mover) mover = drop->AddComponent<MoveByStepEffect>();
        mover->m_stepList = DropSteps(*drain);
        // The references are resolved when the load finishes, so a caster or target destroyed
        // meanwhile is passed as null.
        mover->Play(TransformOf(drain->caster), TransformOf(drain->target), false);
    };
    const std::string name = drain->effectName;
    auto onFailed = [name](LoadFinishedProcessor&) { plaf::Log::Error("load failed :" + name); };
    const plaf::Transform& at = target->GetTransform();
    const int64_t id = pool->PlayEffect(name, at.Position(), at.Rotation(), onLoaded, onFailed);
    // The life runs from the request, not from the end of the load, so a slow load shortens the
    // visible flight. The manager is looked up again because it may be gone by then.
    GameTools::DelayToInvokeDo(
        [id] {
            if (EffectManager* p = EffectManager::Instance()) p->RemoveEffect(id);
        },
        drain->lifeTime);
}

} // namespace blood_sucking

void BloodSuckingEffect::Play(const plaf::Transform* caster, const plaf::Transform* target) {
    if (m_playCount == 0) return;
    auto drain = std::make_shared<blood_sucking::Drain>(blood_sucking::Drain{
        m_effectName, m_lifeTime, m_startDirMin, m_startDirMax, m_endOffset, m_startSpeedMin, m_startSpeedMax,
        m_startDuration, m_toTargetStartTime, m_toTargetSpeed, m_toTargetBestDuration,
        plaf::Ref<plaf::GameObject>(caster ? &caster->Owner() : nullptr),
        plaf::Ref<plaf::GameObject>(target ? &target->Owner() : nullptr)});
    // The lambda shares ownership of the record, which keeps it alive until the last spawn, load
    // callback and timer are done with it.
    GameTools::WaitOneFarmeDo([drain] { blood_sucking::SpawnDrop(drain); }, m_playCount);
}
