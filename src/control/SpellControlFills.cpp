#include "control/SpellControlFills.h"

#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellSyncHooks.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "scene/MapState.h"
#include "world/HeroHooks.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace SpellControlFills {

namespace {

HeroController* TheHeroController() { return Hero::Instance().Controller(); }

void PlaceHero(const plaf::Vector3& pos, const plaf::Vector3& destination) {
    HeroController* controller = TheHeroController();
    if (!controller) return;
    controller->SetPosition(pos, false);
    // SetDirection flattens the direction and ignores one too short to turn by.
    controller->SetDirection(destination - pos, true);
}

void SetHeroIdle(bool onlyFromChant) {
    HeroController* controller = TheHeroController();
    AnimationComponent* animation = controller ? controller->GetAnimationComponent() : nullptr;
    if (!animation || (onlyFromChant && !animation->IsInChantSpellState())) return;
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
}

} // namespace

void Install(plaf::HookFills& fills) {
    CastbarHooks& bar = CastbarHooks::Get();
    // The controller's own auto combat never runs in this client (nothing starts it), so a
    // pause of it changes nothing; the slot is answered so the bar's call lands.
    fills.Fill(bar.PauseAutoCombat, [](float) {});
    fills.Fill(bar.SetAutoPlayWait, [](int64_t cdTime) {
        GameState& state = GameState::Instance();
        state.isCastbarCD = true;
        state.isOnclickStaticObj = false;
        state.CDtime = cdTime;
    });
    fills.Fill(bar.PlaceHero, &PlaceHero);
    fills.Fill(bar.StopAutoWay, [] {
        HeroController* controller = TheHeroController();
        if (MovementComponent* movement = controller ? controller->Movement() : nullptr) movement->StopFindWay();
    });
    fills.Fill(bar.SetHeroIdle, &SetHeroIdle);
    fills.Fill(SpellSyncHooks::Get().StopCasting, [](PlayerController& controller) {
        if (Unit* unit = controller.GetLocatable<Unit>()) unit->SetIsCastSpell(false, 0, 1);
    });

    // The hero's casts: the foreground cast's stages, the charge and the cast-stopped listeners.
    SpellExhibitionHooks& exhibition = SpellExhibitionHooks::Get();
    fills.Fill(exhibition.SyncFgSpellCasting, [](uint64_t spellInstGuid, SpellStageType stage) {
        MapState::Instance().SyncFgSpellCasting(spellInstGuid, stage);
    });
    fills.Fill(exhibition.StartSpellCharge, [](const SpellPrototype& spell) {
        if (HeroController* controller = TheHeroController()) controller->StartSpellCharge(spell);
    });
    fills.Fill(exhibition.OnSpellCastStoped, [](uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by) {
        if (HeroController* controller = TheHeroController()) controller->OnSpellCastStoped(spellSN, spellInstGuid, isCanceled, by);
    });
    HeroHooks& hero = HeroHooks::Get();
    fills.Fill(hero.FristEnterSitstateClean, [](HeroController& controller) { controller.FristEnterSitstateClean(); });
    fills.Fill(hero.ClearSpellCastStopeds, [](HeroController& controller) { controller.ClearSpellCastStopeds(); });
}

} // namespace SpellControlFills
