/*
 * Connects the combat code to the rest of the program by filling function slots declared in other
 * folders, so their code can call it without including it. Install registers the component and
 * window classes, then puts functions into slots through gFills; Uninstall clears through the same
 * object, empties two hook groups and destroys the spell model. A fill that needs a manager looks
 * it up when it is called, not at install time, so it can be in place before that manager's
 * component exists.
 */
#include "combat/CombatModule.h"

#include <optional>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/SceneHooks.h"
#include "app/StartUpHooks.h"
#include "combat/CombatClasses.h"
#include "combat/buffs/AuraBuffList.h"
#include "combat/input/SkillBarClasses.h"
#include "combat/input/SkillGroupHooks.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellHintHooks.h"
#include "combat/results/CombatLogMgr.h"
#include "combat/model/Castbar.h"
#include "combat/model/CastbarHooks.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/model/SpellHandler.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellSyncHooks.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "combat/presentation/SpellExhibitionMgr.h"
#include "combat/presentation/CombatSpellEffectComponent.h"
#include "combat/presentation/SpellEffectMgr.h"
#include "combat/records/SpellPrototypeView.h"
#include "combat/results/ReliveHooks.h"
#include "combat/buffs/BuffViewHooks.h"
#include "combat/results/ResultWindows.h"
#include "combat/input/SpellButtonClasses.h"
#include "combat/skillbook/SkillBookWindows.h"
#include "data/ports/SpellPort.h"
#include "data/rows/SpellRows.h"
#include "hud/prompts/ExpPromptHooks.h"
#include "net/XGameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"
#include "world/HealthHooks.h"
#include "world/HeroActivityHooks.h"
#include "world/WorldHooks.h"

namespace CombatModule {

namespace {

// Shared by Install, ResultWindows::Install and Uninstall. A slot filled without it is not covered
// by ClearAll.
plaf::HookFills gFills;

// Gives the level IDs in the order of the prototype's sliList. An unknown spell gives nullopt and
// a known spell without levels an empty list, so a caller can tell the two apart.
std::optional<std::vector<uint32_t>> SpellLevelIDs(uint32_t spellID) {
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellID);
    if (!proto) return std::nullopt;
    std::vector<uint32_t> ids;
    for (const auto& level : proto->sliList) ids.push_back(level->sliInfo->spellLevelID);
    return ids;
}

// The create block's cooldowns count for the local player only: another unit's block would
// overwrite the hero's records of the same keys.
void AddCreateBlockCoolDown(Unit& unit, uint32_t type, uint32_t key, const SpellCooldownInfo& info) {
    if (!AppWorldHooks::IsLocalPlayer(unit.Guid())) return;
    // The store is a component added at start-up; while there is none, the cooldown is dropped,
    // not queued.
    if (CoolDownMgr* store = CoolDownMgr::Instance()) store->AddCoolDown(type, key, info);
}

} // namespace

void Install() {
    CombatClasses::Register();
    ResultWindows::Install(gFills);
    SkillBookWindows::Register();
    SkillBarClasses::Register();
    SpellButtonClasses::Register();
    // The explicit return type converts the model's prototype pointer to the view pointer, so
    // users of the slot need not know SpellPrototype.
    gFills.Fill(SpellPrototypeLookup::Get().GetSpellPrototype,
                [](uint32_t id) -> const SpellPrototypeView* { return SpellMgr::Instance().GetSpellPrototype(id); });
    gFills.Fill(SpellPort::Get().GetSpellLevelIDs, &SpellLevelIDs);
    gFills.Fill(HealthHooks::Get().FreeCombatLog,
                [](const std::shared_ptr<CombatLog>& log) { CombatLogMgr::Instance().FreeCombatLog(log); });
    gFills.Fill(StartUpHooks::Get().AddCoolDownMgr, [](plaf::GameObject& start) {
        // The check keeps a repeated call on the same object from adding a second store.
        if (!start.GetComponent<CoolDownMgr>()) start.AddComponent<CoolDownMgr>();
    });
    gFills.Fill(WorldHooks::Get().AddCoolDown, &AddCreateBlockCoolDown);
    // Spell presentation: the effect keys and client missiles, a created player's sit or
    // run-state spell.
    gFills.Fill(StartUpHooks::Get().AddSpellEffectManager, [](plaf::GameObject& start) {
        if (!start.GetComponent<SpellEffectMgr>()) start.AddComponent<SpellEffectMgr>();
    });
    gFills.Fill(SceneHooks::Get().ClearSpellEffects, [] {
        // Only DeInit runs: the component stays on its object. Without a manager this does
        // nothing.
        if (SpellEffectMgr* mgr = SpellEffectMgr::Instance()) mgr->DeInit();
    });
    // A factory slot: each call makes a new component, and the unique_ptr hands its ownership to
    // the caller.
    gFills.Fill(UnitControllerHooks::Get().MakeSpellEffectComponent,
                []() -> std::unique_ptr<SpellEffectComponent> { return std::make_unique<CombatSpellEffectComponent>(); });
    gFills.Fill(WorldHooks::Get().RefreshUI, [](Player& player, uint32_t spellId) {
        SpellExhibitionMgr::RefreshUI(AppGame::ControllerOf<UnitController>(player.Guid()), spellId, 0, false);
    });
    gFills.Fill(XGameSessionHooks::Get().MakeSpellHandler,
                [](XGameSession& session) { return std::make_shared<SpellHandler>(session); });
    auto& exp = ExpPromptHooks::Get();
    gFills.Fill(exp.IsHeroLoading, [] { return Hero::Instance().IsLoading(); });
    gFills.Fill(exp.IsHeroInCombat, [] {
        LocatableController* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
        // dynamic_cast of a null pointer gives null, so a missing hero and a controller of another
        // kind both answer false.
        auto* unit = dynamic_cast<UnitController*>(hero);
        return unit && unit->IsInCombat();
    });
    // While no cast bar exists the answer is false.
    gFills.Fill(exp.IsCastbarDoing, [] { return Castbar::Instance() && Castbar::Instance()->bIsDoing(); });
    // The hero's energy transfer runs the shared cast bar backwards for its chant time (ms).
    gFills.Fill(HeroActivityHooks::Get().BeginShowInvertBar, [](float chantTime) {
        // The conversion drops the fraction: 1500.7 becomes 1500.
        if (Castbar* bar = Castbar::Instance()) bar->BeginShowInvertBar(static_cast<uint32_t>(chantTime));
    });
    gFills.Fill(UnitControllerHooks::Get().MakeBuffDataList,
                []() -> std::unique_ptr<BuffDataList> { return std::make_unique<AuraBuffList>(); });
}

void Uninstall() {
    // The slots are emptied before the model goes, because some of the functions in them call
    // SpellMgr::Instance().
    gFills.ClearAll();
    // These two are cleared as whole groups, so functions put there without gFills go as well.
    SpellSyncHooks::Get().Clear();
    CastbarHooks::Get().Clear();
    SpellMgr::DestroyInstance();
}

// The pointers refer to the groups' own singletons, so the caller must not delete them; only the
// vector is new.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&SpellSyncHooks::Get(), &CastbarHooks::Get(), &SpellExhibitionHooks::Get(), &ReliveHooks::Get(),
            &BuffViewHooks::Get(), &SpellButtonHooks::Get(), &SkillGroupHooks::Get(), &SpellHintHooks::Get()};
}

} // namespace CombatModule
