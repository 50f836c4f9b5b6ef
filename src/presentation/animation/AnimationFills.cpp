/*
 * Connects the unit animation to the rest of the program through hook slots, so that callers in
 * the world, start-up and window code need no presentation types. Install fills the slots with
 * functions and small lambdas that create components or forward to static methods. The display
 * switch and the hero dump work on a component already attached to the object and never create
 * one.
 */
#include "presentation/animation/AnimationFills.h"

#include <memory>

#include "app/AppGame.h"
#include "app/DataLoadHooks.h"
#include "app/GameStartHooks.h"
#include "platform/GameObject.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/animation/SpriteRendererComponent.h"
#include "presentation/appearance/RenderSFXComponent.h"
#include "ui/ports/PresentationPort.h"
#include "world/ControllerHooks.h"
#include "world/Hero.h"
#include "world/UnitControllerHooks.h"

namespace AnimationFills {

namespace animation_fills_detail {

// Returns the existing component when there is one, so repeated calls, or calls through both the
// world and the window slot, share one component and its state on the same object.
presentation::AnimationComponent* AddAnimation(plaf::GameObject& object) {
    if (auto* own = object.GetComponent<presentation::AnimationComponent>()) return own;
    return object.AddComponent<presentation::AnimationComponent>();
}

// The component's players follow the model's display; the state plays again once shown.
bool DisplayAnimation(plaf::GameObject& object, bool show) {
    auto* animation = object.GetComponent<presentation::AnimationComponent>();
    // False means nothing was switched: the object has no animation component or its body slot
    // holds no player.
    if (!animation || !animation->m_animationParts[presentation::AnimationComponent::ANIM_BODY].Get()) return false;
    animation->EnableAnimation(show);
    // Players are enabled first, so the replay reaches enabled ones. The replay keeps the current
    // state and spell animation id but uses buff flag false and speed 1, whatever was used before.
    if (show) animation->ReEnterCurState();
    return true;
}

} // namespace animation_fills_detail

using namespace animation_fills_detail;

void Install(plaf::HookFills& fills) {
    // The lambda converts the result to the base pointer that this slot hands out; the window slot
    // below does the same with its own interface.
    fills.Fill(UnitControllerHooks::Get().AddAnimationComponent,
               [](plaf::GameObject& object) -> ::AnimationComponent* { return AddAnimation(object); });
    fills.Fill(PresentationPort::Get().AddAnimationComponent,
               [](plaf::GameObject& holder) -> UiAnimationComponent* { return AddAnimation(holder); });
    fills.Fill(GameStartHooks::Get().InitGActionAniDic, &presentation::AnimationComponent::InitGActionAniDic);
    fills.Fill(DataLoadHooks::Get().InitAnimationGlobal, &presentation::AnimationComponent::InitAnimationGlobal);
    fills.Fill(ControllerHooks::Get().DisplayAnimation, &DisplayAnimation);
    fills.Fill(UnitControllerHooks::Get().MakeRenderSFXComponent, []() -> std::unique_ptr<::RenderSFXComponent> {
        return std::make_unique<presentation::RenderSFXComponent>();
    });
    fills.Fill(ControllerHooks::Get().EnableShadow, &presentation::RenderSFXComponent::EnableShadow);
    fills.Fill(ControllerHooks::Get().AddSpriteRendererComponent, [](plaf::GameObject& object) -> ::SpriteRendererComponent* {
        return object.AddComponent<presentation::SpriteRendererComponent>();
    });
}

std::string DumpHeroAnimation() {
    AppGame* app = AppGame::Instance();
    Hero& hero = Hero::Instance();
    // The object is looked up only once the app exists and the hero has a controller; otherwise
    // the null passes down and the result is an empty string.
    plaf::GameObject* object = app && hero.Controller() ? app->GetGameObject(hero.Guid()) : nullptr;
    const auto* animation = object ? object->GetComponent<presentation::AnimationComponent>() : nullptr;
    if (!animation) return "";
    // State and spell are printed as numbers and the action by name, so a chanting hero shows
    // spell=2.
    return "hero_animation state=" + std::to_string(static_cast<int32_t>(animation->GetCurState())) +
           " action=" + presentation::GActionsName(animation->mGActions) +
           " spell=" + std::to_string(static_cast<int32_t>(animation->SpellState())) + "\n";
}

} // namespace AnimationFills
