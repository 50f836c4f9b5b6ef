// The main view's buttons into the player control: the hero's state that the run-state and
// ride buttons test, the sit, run-state and auto-combat toggles, the target buttons, the
// convene button, the item flight queue, the bag's fill and the GM level-up command.
#include <algorithm>

#include "app/AppGame.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MainViewFills.h"
#include "control/NearTargets.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpellRows.h"
#include "features/guild/Team.h"
#include "features/items/ItemStorage.h"
#include "frontend/CenterServer.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/Hero.h"
#include "world/HeroStateHooks.h"
#include "world/UnitController.h"

namespace MainViewFills {

namespace {

HeroController* Controller() { return Hero::Instance().Controller(); }

// Builds a fresh snapshot at each call. A missing map row, app, controller or spell leaves its
// flags false, so the view needs no null tests of its own.
MainViewHeroState HeroActionState() {
    using PP = ObjectProperties::PLAYER_PROPERTIES;
    const Hero& hero = Hero::Instance();
    const GameState& state = GameState::Instance();
    const AppGame* app = AppGame::Instance();
    HeroController* controller = Controller();
    MainViewHeroState out;
    out.allowRunState = state.mapSpecial && state.mapSpecial->allow_use_ji;
    out.allowRide = state.mapSpecial && state.mapSpecial->allow_ride;
    out.casting = controller && controller->IsCastingSpell(true);
    out.dueling = hero.HasFlag(static_cast<uint32_t>(PP::PLAYER_FIELD_FLAGS),
                               static_cast<uint32_t>(ObjectDef::PLAYER_FLAG::IS_DUELING));
    out.autoControl = app && app->IsAutoControl();
    out.peaceMode = hero.GetPKMode() == ObjectDef::PK_MODE::PK_MODE_PEACE;
    out.inCombat = hero.IsInCombat();
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(hero.CurrentSpellId());
    // An id without a prototype and a prototype without siInfo both leave the flag false.
    out.spellMountCastable = spell && spell->siInfo && spell->siInfo->spellFlags.isMountCastable;
    return out;
}

void ToggleAutoCombat() {
    GameState& state = GameState::Instance();
    const AppGame* app = AppGame::Instance();
    // App auto control and a paused combat both count as switched on, so a press during a pause
    // ends auto combat and does not resume it.
    if ((app && app->IsAutoControl()) || state.autoCombatState == GameState::Pause) {
        state.InteamAndFollowState(false);
        state.StopAutoCombatState();
        return;
    }
    if (state.IsFollowState()) state.InteamAndFollowState(true);
    // Only a hero with a sit spell instance gets this cast, and it comes before the start of auto
    // combat.
    if (HeroController* controller = Controller(); controller && Hero::Instance().SitSpellInstGuid() != 0)
        controller->CastSitSpellAuto();
    state.StartAutoCombat(0, 0, true, true);
}

// The list and pkMode belong to the caller and last between calls. Targets are gathered anew only
// when the list is empty; until then a call picks from the units it still holds, even if they have
// left the range since.
void ChooseNextTarget(TargetList& list, float range, int32_t& pkMode) {
    HeroController* hero = Controller();
    if (!hero) return;
    const plaf::Vector3 from = hero->PositionReal();
    if (list.empty()) {
        // The mode is stored only together with a new list, so it tells under which mode the list
        // was gathered.
        pkMode = static_cast<int32_t>(Hero::Instance().GetPKMode());
        // The range is inclusive: a unit exactly `range` away still counts. The test refers to the
        // local `from`, so it must not be kept beyond this call.
        list = GetNearTargetListController(
            [&from, range](const LocatableController& unit) { return (unit.PositionReal() - from).Magnitude() <= range; },
            pkMode);
        if (list.empty()) return;
    }
    // Without a pick the present selection stays as it is.
    if (UnitController* chosen = TakeNextTarget(list, from)) hero->SelectedTarget(chosen, true, false);
}

// The main view's bag-full notice: the bag slots from 30 on, as many as the bag's capacity
// (within its array), all hold an item. A bag of capacity 0 is not there yet.
bool IsBagFull(const ItemStorage& storage) {
    constexpr uint32_t kFirstCountedSlot = 30;
    uint32_t bagCapacity = 0;
    // GetItems writes the capacity into bagCapacity, and its result is dereferenced at once, so
    // the bag type must have cells even while its capacity is 0.
    const ItemStorage::Cells& bag = *storage.GetItems(ItemSlotType::ItemSlotBagType, bagCapacity);
    if (bagCapacity == 0) return false;
    // With a capacity of 20 the slots 30 to 49 are tested; an array of 45 cells would end the test
    // at slot 44. The 64-bit sum cannot wrap for a large capacity.
    const uint64_t end = std::min<uint64_t>(uint64_t{kFirstCountedSlot} + bagCapacity, bag.size());
    for (uint64_t slot = kFirstCountedSlot; slot < end; ++slot)
        if (!bag[slot]) return false;
    return true;
}

} // namespace

// The lambdas look up the controller, team, view and storage at each call. When one of these is
// absent, the void actions do nothing and those with a bool result answer false.
void InstallActions(plaf::HookFills& fills) {
    auto& hooks = MainViewHooks::Get();
    fills.Fill(hooks.HeroActionState, &HeroActionState);
    fills.Fill(hooks.CastSitSpell, [] {
        HeroController* controller = Controller();
        return controller && controller->CastSitSpell();
    });
    fills.Fill(hooks.CastRunStateSpell, [] {
        if (HeroController* controller = Controller()) controller->CastRunStateSpell();
    });
    fills.Fill(hooks.ToggleAutoCombat, &ToggleAutoCombat);
    fills.Fill(hooks.SwitchChooseTarget, [] {
        if (HeroController* controller = Controller()) controller->SwitchChooseTarget();
    });
    fills.Fill(hooks.ChooseNextTarget, &ChooseNextTarget);
    fills.Fill(hooks.ClearHeroSelection, [] {
        // A null target is how the selection is cleared.
        if (HeroController* controller = Controller()) controller->SelectedTarget(nullptr, false, true);
    });
    fills.Fill(hooks.Convene, [] {
        if (Team* team = Hero::Instance().m_Team) team->OnConvene();
    });
    fills.Fill(hooks.HeroLevelUpExp, [] {
        using P64 = ObjectProperties::PLAYER64_PROPERTIES;
        // The property is stored signed and handed on as unsigned, so it is expected not to be
        // negative.
        return static_cast<uint64_t>(Hero::Instance().GetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_LVUP_EXP)));
    });
    fills.Fill(hooks.SendGMCommand, &CenterServer::SendGMCommand);
    fills.Fill(HeroStateHooks::Get().ItemFlyToBackPack, [](uint32_t itemId) {
        if (MainView* view = MainView::Instance()) view->ItemFlyToBackPack(itemId);
    });
    fills.Fill(hooks.DeleteFlyItemID, [] { Hero::Instance().DeleteFlyItemID(); });
    fills.Fill(hooks.ClearFlyItems, [] { Hero::Instance().m_FlyItemList.clear(); });
    // Without an item storage the bag does not count as full.
    fills.Fill(hooks.IsBagFull, [] {
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        return storage && IsBagFull(*storage);
    });
}

} // namespace MainViewFills
