/*
 * Connects hook slots of the app, world, combat, camera and growth code to the player controllers
 * and their fashion component. The lambdas capture nothing and work on the controller passed in or
 * on the one found at call time, so the slots can be filled before a hero or a model exists. Where
 * a lookup finds no player controller or no fashion component, the call does nothing or answers
 * false or an empty name.
 */
#include "control/AppearanceFills.h"

#include <string>

#include "app/AppWorldHooks.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "control/HeroController.h"
#include "features/growth/GrowthHooks.h"
#include "presentation/appearance/FashionComponet.h"
#include "scene/camera/CameraHooks.h"
#include "world/Hero.h"
#include "world/HeroStateHooks.h"
#include "world/Player.h"
#include "world/WorldHooks.h"

namespace AppearanceFills {

void Install(plaf::HookFills& fills) {
    fills.Fill(AppWorldHooks::Get().ReloadPrototype, [](LocatableController& controller) {
        // The slot accepts any locatable controller; one that is not a player fails the cast and
        // is passed over.
        if (auto* player = dynamic_cast<PlayerController*>(&controller)) player->ReloadPrototype();
    });
    fills.Fill(WorldHooks::Get().ChangePlayerAnimShoesState, [](Player& player, bool /*mayRun*/) {
        if (auto* controller = player.GetController<PlayerController>()) controller->ChangePlayerAnimShoesState();
    });
    fills.Fill(WorldHooks::Get().IsPlayerShapeshift, [](const Player& player) {
        const auto* controller = player.GetController<PlayerController>();
        return controller && controller->mShapeshift;
    });
    fills.Fill(HeroStateHooks::Get().SetFishRod, [](HeroController& controller, uint32_t rod, float yDegree) {
        controller.SetFishRod(rod, yDegree);
    });
    fills.Fill(SpellExhibitionHooks::Get().ShowWeapon, [](UnitController& controller, bool show) {
        if (auto* player = dynamic_cast<PlayerController*>(&controller))
            if (FashionComponet* fashion = player->Fashion()) fashion->ShowWeapon(show);
    });
    fills.Fill(SpellExhibitionHooks::Get().SkeletonName, [](UnitController& controller) {
        auto* player = dynamic_cast<PlayerController*>(&controller);
        // Both the player and its fashion component must exist, otherwise the name is empty.
        return std::string(player && player->Fashion() ? FashionComponet::SkeletonName : "");
    });
    fills.Fill(CameraHooks::Get().IsAppearanceLoading, [](plaf::GameObject& target) {
        auto* player = target.GetComponent<PlayerController>();
        // A target without a player controller counts as loaded, so the answer is false for it.
        return player && !player->IsFashionLoadComplete();
    });
    fills.Fill(GrowthHooks::Get().SetHeroPartForgeLv, [](int32_t part, bool resetFlow) {
        HeroController* controller = Hero::Instance().Controller();
        if (FashionComponet* fashion = controller ? controller->Fashion() : nullptr)
            fashion->SetPartForgeLv(part, nullptr, resetFlow);
    });
}

} // namespace AppearanceFills
