/*
 * Joins the world objects to the slots through which other folders reach them. Install fills the
 * local player's slots first, then the controller classes, the registry's steps, the movement
 * factories and the head plates, and lends one shared list, gFills, to the helpers that add their
 * own. The lambdas here capture nothing and look up the hero, session, game or plate manager when
 * they are called. Uninstall empties the recorded slots and then the folder's own groups, whoever
 * filled them.
 */
#include "world/WorldModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "data/ports/GameStatePort.h"
#include "features/guild/records/Gang.h"
#include "frontend/FrontendHooks.h"
#include "frontend/settings/GameSettingHooks.h"
#include "net/GameSessionHooks.h"
#include "net/XGameSession.h"
#include "world/AnimMoveComponent.h"
#include "world/CharacterHandler.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/LegacyAnimation.h"
#include "ui/UiHooks.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/HyperlinkHelper.h"
#include "update/UpdateHooks.h"
#include "world/ControllerClasses.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/LocatableController.h"
#include "world/Hero.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"
#include "world/HeroActivityHooks.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroQuestHooks.h"
#include "world/NpcClickHooks.h"
#include "world/PathMoveComponent.h"
#include "world/SmoothMoveComponent.h"
#include "world/HeroHooks.h"
#include "world/HeroRuleHooks.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"
#include "world/UnitIcon2DManager.h"
#include "world/HeadTipClasses.h"
#include "world/UnitIconClasses.h"
#include "world/UnitIconHooks.h"
#include "world/HeroStateHooks.h"
#include "world/SceneObjectHooks.h"
#include "world/WorldHooks.h"
#include "world/WorldRegistrySteps.h"

namespace WorldModule {

namespace {

// Records the slots that Install and its helpers fill, so that ClearAll can empty them even in
// groups this folder does not own, such as FrameHooks and UiHooks. A slot filled past this list
// would outlive Uninstall.
plaf::HookFills gFills;

Hero& TheHero() { return Hero::Instance(); }

// The local player's slots in the core and in the folders built before the world objects.
void InstallHero() {
    gFills.Fill(FrameHooks::Get().HeroUpdate, [](float realDelta) { TheHero().Update(realDelta); });
    gFills.Fill(GameStartHooks::Get().SetHeroGameServerSession,
                [] { TheHero().GameServerSession(XGameSession::Instance()); });
    AppWorldHooks& world = AppWorldHooks::Get();
    gFills.Fill(world.HeroGuid, [] { return TheHero().Guid(); });
    // Taking the message also empties it: a second call before a new one is set gives an empty
    // string.
    gFills.Fill(world.TakeHeroReturnLoginMsg, [] { return std::exchange(TheHero().ReturnLoginMsg, std::string()); });
    // Two groups have their own HeroClear slot; both lead to the same Clear and pass the
    // reconnection flag on unchanged.
    gFills.Fill(UpdateHooks::Get().HeroClear, [](bool isReconnection) { TheHero().Clear(isReconnection); });
    gFills.Fill(world.HeroClear, [](bool isReconnection) { TheHero().Clear(isReconnection); });

    UiHooks& ui = UiHooks::Get();
    // Hero::Instance gives a reference, so there is a hero to report for as long as this slot is
    // filled.
    gFills.Fill(ui.HeroExists, [] { return true; });
    // The owner pointer is the key of the handler. Whoever adds one has to pass the same pointer
    // to RemoveHeroAttrHandler, which drops that owner's handlers together.
    gFills.Fill(ui.AddHeroAttrHandler, [](const void* owner, std::function<void(uint32_t)> handler) {
        TheHero().AddAttrEventHandlerOfObj(owner, std::move(handler));
    });
    gFills.Fill(ui.RemoveHeroAttrHandler, [](const void* owner) { TheHero().RemoveAllAttrEventHandlerOfObj(owner); });

    // What the windows read of the local player.
    HeroPort& port = HeroPort::Get();
    gFills.Fill(port.Level, [] { return static_cast<uint32_t>(TheHero().Level()); });
    gFills.Fill(port.Career, [] { return static_cast<uint32_t>(TheHero().Career()); });
    gFills.Fill(port.VipLevel, [] { return static_cast<uint32_t>(TheHero().m_vipLv()); });
    gFills.Fill(port.GetS32Value, [](uint32_t index) { return TheHero().GetS32Value(index); });
    gFills.Fill(port.Guid, [] { return TheHero().Guid(); });
    gFills.Fill(port.m_gangId, [] { return TheHero().m_gangId(); });
    // The port carries the cheque type as a plain number, so it is turned back into the enum here;
    // GetCheque below takes the number as it is.
    gFills.Fill(port.GetHaveChequeString, [](uint32_t chequeType, bool isBank) {
        return TheHero().GetHaveChequeString(static_cast<ChequeType>(chequeType), isBank);
    });
    gFills.Fill(port.GetCheque, [](uint32_t chequeType) { return TheHero().GetCheque(chequeType); });
    // A quest link starts auto-questing toward its quest.
    gFills.Fill(port.GoToQuester, [](uint32_t questId, bool bUseSpell) { TheHero().GoToQuester(questId, bUseSpell); });

    gFills.Fill(GameSettingHooks::Get().HeroAccount, [] {
        const Hero& hero = TheHero();
        // The braces fill HeroAccountFields by position, so this order has to follow its fields;
        // two swapped strings would still compile.
        return std::optional<GameSettingHooks::HeroAccountFields>({hero.username, hero.password, hero.selectGUID});
    });

    // --- the account fields a sign-in and the server page set ---
    FrontendHooks& frontend = FrontendHooks::Get();
    gFills.Fill(frontend.SetHeroAccount, [](const std::string& userName, const std::string& password) {
        TheHero().username = userName;
        TheHero().password = password;
    });
    gFills.Fill(frontend.SetHeroSelectGUID, [](uint32_t characterId) { TheHero().selectGUID = characterId; });
    gFills.Fill(frontend.HeroName, [] { return TheHero().Name(); });
    // The settings window's exits stop the hero's path movement.
    gFills.Fill(frontend.HeroPathMoveOff, [] { TheHero().GetPathMoveComponent().SetMovementObjActive(false); });
    // The character select window: the session's character list and the career chosen.
    gFills.Fill(frontend.CharacterList, []() -> const CharacterHandler::CharacterList* {
        // Gives null until there is a session with a character handler. Otherwise the pointer
        // leads to the handler's own list, not to a copy, so a caller must not keep it past the
        // handler.
        XGameSession* legacy = XGameSession::Instance();
        return legacy && legacy->m_CharacterHandler ? &legacy->m_CharacterHandler->Characters() : nullptr;
    });
    gFills.Fill(frontend.SetHeroChooseClass,
                [](uint32_t career) { TheHero().m_ChooseClass = static_cast<PlayerCareer>(career); });

    WorldHooks& hooks = WorldHooks::Get();
    // With the hero installed this gives a value even when the name is empty; none is left to the
    // unfilled slot.
    gFills.Fill(hooks.LocalPlayerName, [] { return std::optional<std::string>(TheHero().Name()); });
    gFills.Fill(hooks.SetLocalPlayerCampRank, [](uint32_t campRank) { TheHero().CampRankNum = campRank; });

    // Kept by the hero until the in-world state takes the unlocked functions.
    gFills.Fill(GameStatePort::Get().IsFunctionUnlocked,
                [](uint32_t functionId) { return TheHero().IsFunctionUnlocked(functionId); });

    gFills.Fill(GameSessionHooks::Get().OwnGuildId, [] {
        // A hero without a gang record answers 0.
        const Hero& hero = TheHero();
        return hero.m_gang ? hero.m_gang->m_selfGangId() : 0u;
    });
    gFills.Fill(XGameSessionHooks::Get().FinishFish, [] { TheHero().FishStartTime(0); });
    gFills.Fill(XGameSessionHooks::Get().RemoveSpellAll, [] { TheHero().RemoveSpellAll(); });
}

// The loot prizes' shared drop clip: the first clip of the built-in drop template.
void LoadDropAnim(AppGame& game) {
    // Emptied first, so that a missing template or one without clips leaves no clip from an
    // earlier load.
    game.mDropAnim.reset();
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>(AppGame::kDropAnimPath, plaf::AssetKind::Template);
    if (!prefab) return;
    plaf::GameObject* copy = prefab->Instantiate();
    const plaf::Animation* animation = copy ? copy->GetComponentInChildren<plaf::Animation>(true) : nullptr;
    // The animation belongs to the temporary copy, so its clip has to be taken before the copy is
    // destroyed below.
    if (animation && !animation->clips.empty()) game.mDropAnim = animation->clips.front();
    if (copy) plaf::GameObject::DestroyImmediate(copy);
}

} // namespace

// The lambdas run only when their slots are called, so the AppGame, session and plate manager they
// use may be made after Install. The built-in assets likewise wait for the LoadBuiltInAssets slot.
void Install() {
    InstallHero();
    // --- controllers: their classes and the registry's steps ---
    ControllerClasses::RegisterClientClasses();
    WorldRegistrySteps::Fill(gFills);
    // --- creatures: neutral ones are the registry's NPCs ---
    gFills.Fill(AppWorldHooks::Get().IsNpc, [](LocatableController& controller) {
        // A controller that holds no creature gives null here and so counts as no NPC, as does a
        // creature that is not neutral.
        const Creature* creature = controller.GetLocatable<Creature>();
        return creature && creature->IsNeutral();
    });
    // The test goes by the C++ class, so controllers derived from UnitController count too.
    gFills.Fill(AppWorldHooks::Get().IsUnitController,
                [](LocatableController& controller) { return dynamic_cast<UnitController*>(&controller) != nullptr; });
    gFills.Fill(GameStartHooks::Get().LoadBuiltInAssets, [] {
        if (AppGame* game = AppGame::Instance()) {
            CreatureController::LoadCapsuleColliderTemplate(*game);
            LoadDropAnim(*game);
        }
    });
    // --- the unit's movement components: the plain ones (tests put recorders in their place) ---
    WorldHooks& world = WorldHooks::Get();
    // Ownership of the component passes to the caller. The unit is still being built when these
    // factories run, so a component's constructor may keep the reference but not read through it.
    gFills.Fill(world.MakePathMoveComponent, [](Unit& unit) { return std::make_unique<PathMoveComponent>(unit); });
    gFills.Fill(world.MakeSmoothMoveComponent, [](Unit& unit) { return std::make_unique<SmoothMoveComponent>(unit); });
    gFills.Fill(world.MakeAnimMoveComponent, [](Unit& unit) { return std::make_unique<AnimMoveComponent>(unit); });
    // --- the unit controller: the unit's calls into it ---
    UnitController::FillWorldSlots(gFills);
    // --- the health presentation of every unit controller ---
    HealthComponent::FillWorldSlots(gFills);
    // --- the hero's activity prompts open their activity through the link commands ---
    gFills.Fill(HeroActivityHooks::Get().ProcessUrl, [](const std::string& text) {
        CodeShare::HyperlinkHelper::ProcessUrl(std::optional<std::string>(text));
    });
    // --- head plates: the window and the controllers' plate calls (nothing while no manager exists) ---
    UnitIconClasses::Register();
    HeadTipClasses::Register();
    ControllerHooks& plates = ControllerHooks::Get();
    gFills.Fill(plates.AddUnitIcon, [](LocatableController& controller) {
        if (UnitIcon2DManager* manager = UnitIcon2DManager::Instance()) manager->AddUnitIcon(&controller);
    });
    gFills.Fill(plates.RemoveUnitIcon, [](LocatableController& controller) {
        if (UnitIcon2DManager* manager = UnitIcon2DManager::Instance()) manager->RemoveUnitIcon(&controller);
    });
    gFills.Fill(plates.ShowUnitIconByOp, [](LocatableController& controller) {
        if (UnitIcon2DManager* manager = UnitIcon2DManager::Instance()) manager->ShowUnitIconByOp(&controller);
    });
}

// ClearAll reaches the slots recorded in gFills, in whatever group they lie. The loop then empties
// the folder's own groups whole, which also removes what later subsystems or tests put there: a
// HealthHooks slot filled from outside, for example, is not in gFills and goes only in this last
// step.
void Uninstall() {
    gFills.ClearAll();
    ControllerClasses::Clear();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

// Gives the single instance of each group, which the caller does not own. A new group of this
// folder needs an entry here, or Uninstall leaves in place the slots that others filled in it.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&WorldHooks::Get(), &HeroHooks::Get(), &ControllerHooks::Get(), &UnitControllerHooks::Get(),
            &HeroStateHooks::Get(), &HeroRuleHooks::Get(), &HealthHooks::Get(), &HeroActivityHooks::Get(),
            &UnitIconHooks::Get(), &NpcClickHooks::Get(), &HeroQuestHooks::Get(),
            &SceneObjectHooks::Get(), &HeroAutoWayHooks::Get()};
}

} // namespace WorldModule
