// The unit controller's timed movements (the drop animation, the rush toward a target, the
// removal after a fade-out) and the world slots through which the unit reaches it.
#include "world/UnitController.h"

#include <utility>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "platform/HookSlot.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/BuffDataList.h"
#include "world/SpellEffectComponent.h"
#include "world/Unit.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace {

// Distance per second of the fall once the drop curve has reached 1.
constexpr float kDropSpeed = 10.0f;

UnitController* UnitControllerTasksControllerOf(const Unit& unit) { return unit.GetController<UnitController>(); }

// The request carries plain time and value pairs; they are copied in their given order into the
// curve type that the drop task evaluates.
plaf::AnimationCurve CurveOf(const std::vector<SpeedCurveKey>& keys) {
    plaf::AnimationCurve curve;
    for (const SpeedCurveKey& key : keys) curve.AddKey({key.time, key.value});
    return curve;
}

} // namespace

// Connects the world's slots to this class, so that code holding only a Unit can drive its
// controller. A unit without a UnitController makes these calls do nothing.
void UnitController::FillWorldSlots(plaf::HookFills& fills) {
    WorldHooks& hooks = WorldHooks::Get();
    fills.Fill(hooks.SetSpellBuffEffect, [](Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff) {
        if (UnitController* controller = UnitControllerTasksControllerOf(unit)) controller->SetSpellBuffEffect(key, buff);
    });
    fills.Fill(hooks.SetChainAroundDamageBuffEffect, [](Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff) {
        if (UnitController* controller = UnitControllerTasksControllerOf(unit)) controller->SetChainAroundDamageBuffEffect(key, buff);
    });
    // A buff effect reloaded after the controller's hiding rule was passed once.
    fills.Fill(hooks.ShowSpellBuffEffect, [](Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff) {
        if (UnitController* controller = UnitControllerTasksControllerOf(unit))
            if (SpellEffectComponent* effects = controller->GetSpellEffectComponent()) effects->SetSpellBuffEffect(key, buff);
    });
    fills.Fill(hooks.TurnController, [](Unit& unit, float degrees) {
        // The angle is a turn about the vertical axis, in degrees, and becomes the direction
        // itself rather than being added to the current one.
        if (UnitController* controller = UnitControllerTasksControllerOf(unit)) controller->SetDirection(plaf::Euler({0, degrees, 0}), true);
    });
    fills.Fill(hooks.PlayerDropAnim, [](Unit& unit, const DropAnimRequest& r) {
        if (UnitController* controller = UnitControllerTasksControllerOf(unit))
            controller->PlayerDropAnim(r.addSpeed, CurveOf(r.speedCurve), r.addRotate, r.playTime, r.onFinished);
    });
    fills.Fill(hooks.AddWaitingAuraBuff, [](LocatableController& target, const WaitingAuraBuff& entry) {
        // The slot passes the base type, so a controller of another kind is filtered out here.
        auto* controller = dynamic_cast<UnitController*>(&target);
        if (!controller) return;
        // The buff list and the effect component are checked separately: a unit that has only one
        // of them still gets that half of the update.
        if (BuffDataList* buffs = controller->getBuffData()) buffs->addItem(entry);
        if (SpellEffectComponent* effects = controller->GetSpellEffectComponent()) effects->AddAurasEffect(entry.spellId);
    });
}

// --- the drop animation ---

void UnitController::PlayerDropAnim(const plaf::Vector3& addSpeed, const plaf::AnimationCurve& speedCurve,
                                    const plaf::Vector3& addRotate, float playTime, std::function<void()> onFinished) {
    plaf::Vector3 dropSpeed = plaf::Vector3{0, -1, 0} * kDropSpeed;
    // The fall speed grows from 0 to full over the first half second and then stays at full, so
    // the unit does not drop at 10 from the first frame.
    plaf::AnimationCurve dropCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
    if (!GetGameObject()->ActiveInHierarchy()) return;  // a task cannot start on an inactive object
    StartTask(RunDropAnim(dropSpeed, std::move(dropCurve), addSpeed, speedCurve, addRotate, playTime, std::move(onFinished)));
}

// The parameters are taken by value because the task lives on over many frames, after the caller's
// arguments are gone.
plaf::Task UnitController::RunDropAnim(plaf::Vector3 dropSpeed, plaf::AnimationCurve dropCurve, plaf::Vector3 addSpeed,
                                       plaf::AnimationCurve speedCurve, plaf::Vector3 addRotate, float playTime,
                                       std::function<void()> onFinished) {
    // The curves and the end of the animation follow the real-time clock, while the size of each
    // step follows FrameDeltaTime().
    double startTime = plaf::Time::RealtimeSinceStartup();
    float passedTime = 0;
    // The time is tested before it is updated, so the last step can lie slightly past playTime. A
    // playTime of 0 moves nothing and goes straight to onFinished.
    while (passedTime < playTime) {
        passedTime = static_cast<float>(plaf::Time::RealtimeSinceStartup() - startTime);
        float dt = FrameDeltaTime();
        // With the values from Unit::OnDead the speed is purely the sideways push of 15 at 0 s and
        // purely the downward 10 at 0.5 s; in between the two are blended.
        plaf::Vector3 velocity = dropSpeed * dropCurve.Evaluate(passedTime) + addSpeed * speedCurve.Evaluate(passedTime);
        SetPositionReal(PositionReal() + velocity * dt);
        // addRotate is a rate per second: 30 about x with a frame of 0.1 s adds 3 degrees.
        SetRotationReal(plaf::Euler(plaf::EulerAngles(RotationReal()) + addRotate * dt));
        co_await plaf::NextFrame{};
    }
    if (onFinished) onFinished();
}

// --- the rush toward a target ---

void UnitController::StartRushToTarget(ObjGUID tgtGuid, float speed) {
    // Stopping the previous rush first keeps at most one running per controller. It also happens
    // when the object is inactive and no new rush can begin.
    StopRushToTarget();
    if (!GetGameObject()->ActiveInHierarchy()) return;
    m_rushToTgtCoroutine = StartTask(RushToTarget(tgtGuid, speed));
}

void UnitController::StopRushToTarget() {
    if (!m_rushToTgtCoroutine) return;
    // The member is emptied before the task is stopped, so IsRushing() already answers false while
    // StopTask runs.
    plaf::TaskId id = *std::exchange(m_rushToTgtCoroutine, std::nullopt);
    StopTask(id);
}

// A stored id alone does not prove a rush, so the task itself is asked as well.
bool UnitController::IsRushing() const { return m_rushToTgtCoroutine && IsTaskRunning(*m_rushToTgtCoroutine); }

plaf::Task UnitController::RushToTarget(ObjGUID tgtGuid, float speed) {
    // The target is looked up again each frame: a removed one ends the rush untouched.
    for (;;) {
        UnitController* target = AppGame::ControllerOf<UnitController>(tgtGuid);
        if (!target || !target->IsActiveAndEnabled()) break;
        plaf::Vector3 targetPosition = target->PositionReal();
        plaf::Vector3 toTarget = targetPosition - PositionReal();
        // Moves speed * frame time along the line to the target: speed 8 and a frame of 0.05 s
        // give a step of 0.4. The loop has no arrival test; it runs until the target is gone or
        // disabled, or until StopRushToTarget is called. A unit standing exactly on the target
        // gets a zero direction and stays put.
        SetPositionReal(PositionReal() + NormalizedOrZero(toTarget) * (speed * FrameDeltaTime()));
        // Measured again after the step, so the unit faces the target from its new place. A zero
        // vector has no direction, and then the old rotation is kept.
        plaf::Vector3 look = targetPosition - PositionReal();
        if (look.SqrMagnitude() > 0) GetTransform().SetRotation(plaf::LookRotation(look));
        co_await plaf::NextFrame{};
    }
    // Forgets the stored id once the target is lost.
    StopRushToTarget();
}

// --- fade-out and removal ---

void UnitController::Disappear() {
    m_fDisappearTime = FADE_TIME;
    // Removed after the fade-out also with a render-effect component, which every
    // configured unit has: its callers expect the unit to go.
    if (GetGameObject()->ActiveInHierarchy()) StartTask(WaitRemove(FADE_TIME));
    // The hero's slot is run even when this object is inactive and no removal was scheduled.
    auto* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
    if (hero) RunHook(UnitControllerHooks::Get().SelectedTarget, *hero, *this, false, false);
}

// Remove() is called only after the wait, so the unit stays in place while it fades.
plaf::Task UnitController::WaitRemove(float seconds) {
    co_await plaf::WaitSeconds{seconds};
    Remove();
}
