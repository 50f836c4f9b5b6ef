/*
 * Connects the guide system with the player control by filling hook slots with small functions.
 * One direction leads from windows, updates, scene loads and hero activity to the tutorial
 * component; the other leads from the guides to the stored settings, the auto-way and the touch
 * input. The functions keep no state and look up their target when called, so Install may run
 * before a hero or settings exist.
 */
#include "control/TutorialFills.h"

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/TouchInput.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/HudHooks.h"
#include "hud/guides/TutorialComponent.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/UiHooks.h"
#include "update/UpdateHooks.h"
#include "world/Hero.h"
#include "world/HeroActivityHooks.h"

namespace TutorialFills {

namespace {

using TTT = TutorialTrigger::TUTORIAL_TRIGGER_TYPE;

// Runs `f` only if there is a tutorial component; otherwise the call is dropped without a message.
template <class F> void WithTutorial(const F& f) {
    if (TutorialComponent* tutorial = HeroController::Tutorial()) f(*tutorial);
}

} // namespace

void Install(plaf::HookFills& fills) {
    UiHooks& ui = UiHooks::Get();
    fills.Fill(ui.TutorialCheckForm, [] { WithTutorial([](TutorialComponent& t) { t.CheckForm(); }); });
    fills.Fill(ui.TriggerOpenFormTutorial, [](int32_t formType) {
        WithTutorial([formType](TutorialComponent& t) { t.TriggerTutorial(TTT::TTT_OPEN_FORM, static_cast<uint32_t>(formType), false); });
    });
    // A forced download prompt ends a guide that shows.
    fills.Fill(UpdateHooks::Get().EndTutorialHint, [] {
        WithTutorial([](TutorialComponent& t) {
            if (t.IsInTutorial()) t.EndHint();
        });
    });
    // The end of a game-scene load: the form check, then, unless a forced guide shows, the
    // end of any guide and the map trigger.
    fills.Fill(SceneSetUpHooks::Get().TutorialOnEnterMap, [](uint32_t mapId) {
        WithTutorial([mapId](TutorialComponent& t) {
            t.CheckForm();
            // Comes after CheckForm, so a guide which that check started also stops the map
            // trigger.
            if (t.IsInTutorial()) return;
            t.EndHint();
            t.TriggerTutorial(TTT::TTT_ENTER_MAP, mapId, false);
        });
    });
    fills.Fill(HeroActivityHooks::Get().IsInTutorial, [](HeroController& controller) {
        // Asks the component of the controller passed in, not the one WithTutorial finds. Without
        // a component the answer is false.
        const TutorialComponent* tutorial = controller.m_TutorialComponent.Get();
        return tutorial && tutorial->IsInTutorial();
    });

    HudHooks& hud = HudHooks::Get();
    fills.Fill(hud.HasTutorialTrigger, [](uint32_t id) {
        // The shared pointer keeps the settings alive during the call. Missing settings read as a
        // trigger not yet recorded.
        const std::shared_ptr<PlayerSetting> settings = PlayerSetting::mInstance();
        return settings && settings->HasTutorialTrigger(id);
    });
    fills.Fill(hud.AddTutorialTrigger, [](uint32_t id) {
        if (const std::shared_ptr<PlayerSetting> settings = PlayerSetting::mInstance()) settings->AddTutorialTrigger(id);
    });
    fills.Fill(hud.SuspendAutoWay4Control, [] { GameState::Instance().SuspendAutoWay4Control(); });
    fills.Fill(hud.AwakeAutoWay4Control, [] { GameState::Instance().AwakeAutoWay4Control(); });
    fills.Fill(hud.EnableTouchInput, [](bool enable) {
        HeroController* controller = HeroController::Local();
        // Turning touch off also releases a held move, because TouchInput::Enable resets the
        // input. Without a local controller or touch input nothing happens.
        if (TouchInput* touch = controller ? controller->GetTouchInput() : nullptr) touch->Enable(enable);
    });
}

} // namespace TutorialFills
