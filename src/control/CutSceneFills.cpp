/*
 * Connects the slots that cutscene and transport code calls to the local hero. Each slot looks up
 * its target (the hero's controller, the head plates or the tutorial) at the moment it is called,
 * so no pointer is kept between calls and a replaced controller is picked up by the next one. When
 * the target is absent, the commands do nothing and the two hero questions with an answer return a
 * fallback.
 */
#include "control/CutSceneFills.h"

#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/input/TouchInputHooks.h"
#include "data/rows/TutorialRows.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/GameObject.h"
#include "presentation/appearance/FashionComponet.h"
#include "scene/TransportManager.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace CutSceneFills {

namespace {

template <class F> void WithController(const F& f) {
    if (HeroController* controller = Hero::Instance().Controller()) f(*controller);
}

// False means the hero has no animation component; true says only that the state was requested,
// since nothing is read back from EnterState.
bool EnterAnimState(HeroController& controller, STATE_ID state) {
    AnimationComponent* animation = controller.GetAnimationComponent();
    if (!animation) return false;
    animation->EnterState(state);
    return true;
}

} // namespace

void Install(plaf::HookFills& fills) {
    CutSceneHooks& hooks = CutSceneHooks::Get();
    fills.Fill(hooks.ShowHeadPlates, [](bool show) {
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowForm(show);
    });
    fills.Fill(hooks.HeroEnterCutScene, [] { WithController([](HeroController& c) { c.EnterCutScene(); }); });
    fills.Fill(hooks.HeroLeaveCutScene, [] {
        WithController([](HeroController& c) {
            // The order is re-initialise, enter idle, then release. LeaveCutScene stands outside
            // the null test, so a hero without an animation component is still released from the
            // cutscene.
            if (AnimationComponent* animation = c.GetAnimationComponent()) animation->ReInit();
            EnterAnimState(c, STATE_ID::ACTION_STATE_IDLE);
            c.LeaveCutScene();
        });
    });
    fills.Fill(hooks.HeroEnterAnimState, [](int32_t stateId) {
        HeroController* controller = Hero::Instance().Controller();
        // False covers both a missing controller and a missing animation component. The number is
        // cast without a range check, so the caller must pass a valid STATE_ID.
        return controller && EnterAnimState(*controller, static_cast<STATE_ID>(stateId));
    });
    fills.Fill(hooks.HeroForward, [] {
        HeroController* controller = Hero::Instance().Controller();
        // Without a controller the answer is the unit vector along +Z, so the caller still gets a
        // direction of length 1.
        return controller ? controller->GetGameObject()->GetTransform().Forward() : plaf::Vector3{0, 0, 1};
    });
    fills.Fill(hooks.ShowHeroHeadPlate, [](bool show) {
        UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
        WithController([plates, show](HeroController& c) {
            if (plates) plates->ShowUnitIcon(&c, show);
        });
    });
    fills.Fill(hooks.HeroSwitchMoveMethod, [](int32_t method) {
        WithController([method](HeroController& c) {
            if (MovementComponent* movement = c.Movement())
                movement->SwitchMoveMethod(static_cast<MovementComponent::MOVE_MEHTOD>(method));
        });
    });
    fills.Fill(hooks.HeroCheckFakeShadow, [] { WithController([](HeroController& c) { c.CheckFakeShadow(); }); });
    fills.Fill(hooks.HeroDisMountInCutScene, [] { WithController([](HeroController& c) { c.DisMountInCutScene(); }); });
    fills.Fill(hooks.HeroLoadBodyFashion, [](int32_t fashionId) {
        WithController([fashionId](HeroController& c) {
            FashionComponet* fashion = c.Fashion();
            if (!fashion) return;
            fashion->SetWaitLoadPart(FashionComponet::FashionPart::E_FP_Body, static_cast<uint64_t>(fashionId), 0, {});
            fashion->StartAllLoad();
        });
    });
    fills.Fill(hooks.TriggerTutorial, [](int32_t type, uint32_t value) {
        if (TutorialComponent* tutorial = HeroController::Tutorial())
            tutorial->TriggerTutorial(static_cast<TutorialTrigger::TUTORIAL_TRIGGER_TYPE>(type), value, false);
    });
    // This slot belongs to the touch input's group, not to CutSceneHooks, yet it is cleared with
    // the others because it goes through the same `fills`.
    fills.Fill(TouchInputHooks::Get().IsTransportPlaying, [] { return TransportManager::IsPlayCutScene(); });
}

} // namespace CutSceneFills
