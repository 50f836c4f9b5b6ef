/*
 * Plugs the local player's controller into the hook slots through which the app, scene and window
 * code reach it. The fills that need the hero's controller ask Hero for it at each call instead of
 * keeping a pointer, so they cope with a hero who has none at the moment.
 */
#include "control/LocalPlayerFills.h"

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/FrameHooks.h"
#include "app/SceneHooks.h"
#include "control/HeroController.h"
#include "control/PlayerVisibility.h"
#include "platform/GameObject.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/ports/HeroPort.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace LocalPlayerFills {

namespace {

LocatableController* HeroControllerOrNull() { return Hero::Instance().Controller(); }

// Before the return to the login scene: the hero's scene object goes, and the registry keeps
// no pointer to its controller meanwhile.
void DestroyLocalPlayerObject() {
    HeroController* hero = Hero::Instance().Controller();
    if (!hero) return;
    // The registry entry is removed first, while the controller is still a live object that can be
    // passed.
    if (AppGame* game = AppGame::Instance()) game->RemoveGameObject(hero);
    plaf::GameObject::Destroy(hero->GetGameObject());
}

} // namespace

void Install(plaf::HookFills& fills) {
    fills.Fill(AppWorldHooks::Get().HeroController, &HeroControllerOrNull);
    fills.Fill(SceneHooks::Get().DestroyLocalPlayerObject, &DestroyLocalPlayerObject);
    fills.Fill(HeroPort::Get().Controller, &HeroControllerOrNull);
    fills.Fill(HeroPort::Get().PlayerGuidOf, [](LocatableController& controller) {
        // A controller that is not a PlayerController, or one without a player, yields a default
        // ObjGUID.
        const auto* playerController = dynamic_cast<PlayerController*>(&controller);
        const Player* player = playerController ? playerController->player() : nullptr;
        return player ? player->Guid() : ObjGUID();
    });
    fills.Fill(SceneSetUpHooks::Get().UpdateMapMusic, [] {
        if (HeroController* hero = Hero::Instance().Controller()) hero->UpdateMusicChange(true);
    });
    fills.Fill(FrameHooks::Get().CheckPlayerVisible, &PlayerVisibility::Check);
}

} // namespace LocalPlayerFills
