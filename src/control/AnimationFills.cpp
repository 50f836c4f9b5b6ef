/*
 * Supplies the animation and movement hooks of other modules with functions that reach the
 * controllers' animation component or the PlayerController. Install registers them through
 * HookFills, and the lambdas capture nothing, looking up their target on each call. A missing
 * component turns a setter into a no-op and a query into an empty or None result.
 */
#include "control/AnimationFills.h"

#include "combat/model/SpellState.h"
#include "combat/model/SpellSyncHooks.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "control/HeroController.h"
#include "platform/GameObject.h"
#include "presentation/effects/AnimEventHooks.h"
#include "presentation/animation/AnimationComponent.h"
#include "world/Hero.h"
#include "world/HeroStateHooks.h"
#include "world/UnitController.h"

namespace ControlAnimationFills {

namespace control_animation_detail {

using Animation = presentation::AnimationComponent;

// The controller exposes a general animation view, and the cast gives null when the component is
// missing or of another kind, so callers must check.
Animation* AnimationOf(const MoveableController& controller) {
    return dynamic_cast<Animation*>(controller.GetAnimationComponent());
}

// Null also while the hero has no controller.
Animation* HeroAnimation() {
    const HeroController* controller = Hero::Instance().Controller();
    return controller ? AnimationOf(*controller) : nullptr;
}

} // namespace control_animation_detail

using namespace control_animation_detail;

void Install(plaf::HookFills& fills) {
    fills.Fill(HeroStateHooks::Get().ControllerAnimation, [](HeroController& controller) -> AnimationComponentView* {
        return controller.GetAnimationComponent();
    });
    SpellExhibitionHooks& exhibition = SpellExhibitionHooks::Get();
    fills.Fill(exhibition.PlaySpellAnim, [](UnitController& controller, const std::string& animId, bool isBuff, float speed) {
        if (Animation* animation = AnimationOf(controller)) animation->PlaySpellAnim(Animation::STATE_GO, animId, isBuff, speed);
    });
    // An empty result means there is no animation component, which callers can tell apart from a
    // component whose state is None.
    fills.Fill(exhibition.GetSpellState, [](UnitController& controller) -> std::optional<int32_t> {
        if (const Animation* animation = AnimationOf(controller)) return static_cast<int32_t>(animation->SpellState());
        return std::nullopt;
    });
    fills.Fill(exhibition.SetSpellStateNone, [](UnitController& controller) {
        if (Animation* animation = AnimationOf(controller)) animation->SpellState(Animation::ESpellState::None);
    });
    SpellSyncHooks& sync = SpellSyncHooks::Get();
    // Here a missing hero animation does read as None. The cast between the two ESpellState enums
    // goes by number, so their values have to stay in step, in this hook and in the setter below.
    fills.Fill(sync.HeroSpellState, []() {
        const Animation* animation = HeroAnimation();
        return animation ? static_cast<ESpellState>(animation->SpellState()) : ESpellState::None;
    });
    fills.Fill(sync.SetHeroSpellState, [](ESpellState state) {
        if (Animation* animation = HeroAnimation()) animation->SpellState(static_cast<Animation::ESpellState>(state));
    });
    AnimEventHooks& events = AnimEventHooks::Get();
    // A height is returned just for a player who is in water; other objects and players on land
    // give an empty result, not 0.
    fills.Fill(events.PlayerWaterHeight, [](plaf::GameObject& object) -> std::optional<float> {
        const auto* player = object.GetComponent<PlayerController>();
        if (player && player->IsInWater()) return player->GetWaterHeight();
        return std::nullopt;
    });
    fills.Fill(events.PreventMove, [](plaf::GameObject& object, float seconds) {
        if (auto* player = object.GetComponent<PlayerController>()) player->PreventMove(seconds);
    });
}

} // namespace ControlAnimationFills
