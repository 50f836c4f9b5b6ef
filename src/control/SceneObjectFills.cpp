/*
 * Connects scene triggers and cutscenes to the player and hero code through hooks, so those
 * modules need not call it directly. Install fills the hooks once, and each call then finds its
 * player or hero at that moment.
 */
#include "control/SceneObjectFills.h"

#include "control/HeroController.h"
#include "control/PlayerController.h"
#include "platform/GameObject.h"
#include "scene/cutscene/CutSceneObjectHooks.h"
#include "scene/effects/SceneTriggerHooks.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"

namespace SceneObjectFills {

namespace {

constexpr size_t kMountPart = 1;  // ANIM_MOUNT among the animation parts

// Looked up on every call rather than captured, so a hero created or replaced after Install is
// still found.
AnimationComponent* HeroAnimation() {
    HeroController* hero = Hero::Instance().Controller();
    return hero ? hero->GetAnimationComponent() : nullptr;
}

} // namespace

void Install(plaf::HookFills& fills) {
    SceneTriggerHooks& triggers = SceneTriggerHooks::Get();
    fills.Fill(triggers.EnterWater, [](plaf::GameObject& object, float height) {
        // Objects without a player controller also reach the trigger and are ignored.
        if (PlayerController* player = object.GetComponent<PlayerController>()) player->EnterWater(height);
    });
    fills.Fill(triggers.LeaveWater, [](plaf::GameObject& object) {
        if (PlayerController* player = object.GetComponent<PlayerController>()) player->LeaveWater();
    });
    CutSceneObjectHooks& cutscene = CutSceneObjectHooks::Get();
    fills.Fill(cutscene.HeroEnterAnimState, [](int32_t state) {
        if (AnimationComponent* anim = HeroAnimation()) anim->EnterState(static_cast<STATE_ID>(state));
    });
    fills.Fill(cutscene.HeroHasMountPart, [] {
        AnimationComponent* anim = HeroAnimation();
        // The size is tested before the index, and the slot itself can be empty.
        return anim && anim->m_animations.size() > kMountPart && anim->m_animations[kMountPart].Get() != nullptr;
    });
}

} // namespace SceneObjectFills
