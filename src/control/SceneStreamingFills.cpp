/*
 * Answers the scene streaming's slots from the hero, the settings and the registry of controllers.
 * Install gives each slot a lambda or one of the two helpers, and these look up the hero or the
 * app only when called, so a missing one is handled per call. Both helpers go through the registry
 * in two passes: they collect references first and act on them afterwards.
 */
#include "control/SceneStreamingFills.h"

#include "app/AppGame.h"
#include "control/HeroController.h"
#include "frontend/settings/GameSetting.h"
#include "scene/streaming/SceneStreamingHooks.h"
#include "world/Hero.h"
#include "world/MoveableController.h"

namespace SceneStreamingFills {

namespace {

constexpr plaf::Vector3 kLift{0, 10, 0};

void RegroundInside(const AxisBox& box) {
    HeroController* hero = Hero::Instance().Controller();
    // The hero comes first and needs no app, so he is moved even when the registry can't be
    // reached. The box test takes no account of height.
    if (hero && box.ContainsXZ(hero->PositionReal())) hero->SetPosition(hero->PositionReal() + kLift, true);
    AppGame* app = AppGame::Instance();
    if (!app) return;
    // Gathered first: a position change may touch the registry.
    std::vector<plaf::Ref<MoveableController>> inside;
    for (const auto& [guid, controller] : app->m_Dir) {
        auto* moving = dynamic_cast<MoveableController*>(controller);
        // The hero was handled above; without this test a registered hero would be lifted a second
        // time.
        if (moving && moving != hero && box.ContainsXZ(moving->PositionReal())) inside.emplace_back(moving);
    }
    // An earlier move may have removed a later controller, so each reference is resolved just
    // before its use.
    for (const plaf::Ref<MoveableController>& ref : inside)
        if (MoveableController* moving = ref.Get()) moving->SetPosition(moving->PositionReal() + kLift, true);
}

// Every registered controller, then the hero's.
void CheckFakeShadows() {
    if (AppGame* app = AppGame::Instance()) {
        // Gathered first: a check may touch the registry.
        std::vector<plaf::Ref<LocatableController>> all;
        for (const auto& [guid, controller] : app->m_Dir)
            if (controller) all.emplace_back(controller);
        for (const plaf::Ref<LocatableController>& ref : all)
            if (LocatableController* controller = ref.Get()) controller->CheckFakeShadow();
    }
    if (HeroController* hero = Hero::Instance().Controller()) hero->CheckFakeShadow();
}

} // namespace

void Install(plaf::HookFills& fills) {
    SceneStreamingHooks& hooks = SceneStreamingHooks::Get();
    fills.Fill(hooks.HeroTruePosition, []() -> std::optional<plaf::Vector3> {
        const HeroController* hero = Hero::Instance().Controller();
        if (!hero) return std::nullopt;
        return hero->PositionReal();
    });
    fills.Fill(hooks.PictureQuality, [] { return static_cast<int>(GameSetting::Instance().GetQuality()); });
    fills.Fill(hooks.RegroundInside, &RegroundInside);
    fills.Fill(hooks.CheckFakeShadows, &CheckFakeShadows);
}

} // namespace SceneStreamingFills
