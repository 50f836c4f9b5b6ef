#include "control/ControlModule.h"

#include <optional>
#include <vector>

#include "app/SceneHooks.h"
#include "combat/buffs/BuffViewHooks.h"
#include "combat/results/ReliveHooks.h"
#include "control/AnimationFills.h"
#include "control/AppearanceFills.h"
#include "control/AutoCombatFills.h"
#include "control/AutoQuestFills.h"
#include "control/hangup/HangupFills.h"
#include "control/AutoWayFills.h"
#include "control/CutSceneFills.h"
#include "control/EidolonFills.h"
#include "control/WardrobeFills.h"
#include "control/AutoPlayerController.h"
#include "control/EffectScriptFills.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/LocalPlayerFills.h"
#include "control/MainViewFills.h"
#include "control/MoveProver.h"
#include "control/OperatingFills.h"
#include "control/MovementComponent.h"
#include "control/ScriptCommands.h"
#include "control/input/Joystick.h"
#include "control/input/TouchInputHooks.h"
#include "control/PlayerControllerHooks.h"
#include "control/SceneObjectFills.h"
#include "control/SceneStreamingFills.h"
#include "control/SpellControlFills.h"
#include "control/TargetingFills.h"
#include "control/TouchInput.h"
#include "control/TutorialFills.h"
#include "control/UnitControllerFills.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "features/guild/records/Gang.h"
#include "features/items/ItemStorage.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/social/ChatHooks.h"
#include "features/trade/TradeHooks.h"
#include "features/social/ContactMenuHooks.h"
#include "frontend/FrontendHooks.h"
#include "hud/HudHooks.h"
#include "hud/PromptBoxMgr.h"
#include "hud/guides/TutorialComponent.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/HookSlot.h"
#include "presentation/sound/AudioManager.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "scene/camera/CameraController.h"
#include "frontend/settings/GameSettingHooks.h"
#include "platform/GameObject.h"
#include "scene/camera/CameraHooks.h"
#include "world/LocatableController.h"
#include "scene/posteffect/CommandRRT.h"
#include "ui/UiClassFields.h"
#include "ui/WindowDump.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"
#include "world/UnitIconHooks.h"
#include "world/HeroHooks.h"
#include "world/HeroRuleHooks.h"
#include "world/ControllerClasses.h"
#include "world/ControllerHooks.h"
#include "world/Hero.h"
#include "world/WorldHooks.h"
#include "world/SceneObjectHooks.h"

namespace ControlModule {

namespace {
plaf::HookFills gFills;
GameState& State() { return GameState::Instance(); }
} // namespace

void Install() {
    gFills.Fill(SceneHooks::Get().ClearGameStateMap, [] { State().ClearMapInstance(); });
    // The chat window's send intervals.
    gFills.Fill(ChatHooks::Get().CanSendMessageAndPromptError,
                [](ChatDef::ChannelType channel, std::map<ChatDef::ChannelType, double>& deadlines) {
                    return State().CanSendMessageAndPromptError(channel, deadlines);
                });
    gFills.Fill(ChatHooks::Get().GetChannelTimeByChannelType,
                [](ChatDef::ChannelType channel) { return GameState::GetChannelTimeByChannelType(channel); });
    gFills.Fill(ChatHooks::Get().RefreshSendMessageTime, [] { State().RefreshSendMessageTime(); });
    // The chat router's commands: the interval since the last send, the hero's model.
    gFills.Fill(ChatHooks::Get().CanSendMessage, [] { return State().CanSendMessageAndPromptError(); });
    gFills.Fill(ChatHooks::Get().HeroControllerObject, []() -> plaf::GameObject* {
        HeroController* hero = Hero::Instance().Controller();
        return hero ? hero->GetGameObject() : nullptr;
    });
    // The chat strip's quick-use bar.
    gFills.Fill(ChatHooks::Get().QuickUseEntries, [] {
        const auto& entries = State().UseItemDatas();
        return std::vector<int32_t>(entries.begin(), entries.end());
    });
    gFills.Fill(ChatHooks::Get().SetQuickUseEntry, [](int32_t index, int32_t itemId) { State().UpdateUseItemList(index, itemId); });
    // The local player's bars changed: its item storage's automatic potions.
    gFills.Fill(PlayerControllerHooks::Get().AutoUseMedicine, [](Hero& hero) {
        if (ItemStorage* storage = hero.GetItemStorage()) storage->AutoUseMedicine();
    });
    // A unit's death fades its speech bubble.
    gFills.Fill(PlayerControllerHooks::Get().CloseNpcBubble, [](ObjGUID unit) {
        if (NpcBubblingManager* bubbles = NpcBubblingManager::Instance()) bubbles->CloseBox(unit);
    });
    GameStatePort& port = GameStatePort::Get();
    gFills.Fill(port.CurrentMapInfo, []() -> const MapInfo* { return State().MapInfo; });
    gFills.Fill(ReliveHooks::Get().MapSpecialRow, []() -> const MapSpecial* { return State().mapSpecial; });
    gFills.Fill(BuffViewHooks::Get().IsInWorld, [] { return State().IsInWorld; });
    gFills.Fill(ReliveHooks::Get().MapInfoType, [] { return State().MapInfo ? State().MapInfo->type : 0u; });
    gFills.Fill(HealthHooks::Get().IsMapAllowShowRevive, [] { return State().IsMapAllowShowRevive(); });
    gFills.Fill(port.MAPID, [] { return State().MAPID(); });
    gFills.Fill(port.UID, [] { return State().UID(); });
    gFills.Fill(WorldHooks::Get().IsUnitInDropZone,
                [](const Unit& unit, int32_t& zoneIndex) { return State().IsUnitInDropZone(unit, zoneIndex); });
    gFills.Fill(WorldHooks::Get().InstanceGuid, [] { return State().InstanceGuid; });
    gFills.Fill(HeroHooks::Get().LoadAllUnlockFunctions,
                [](const std::set<uint32_t>& ids) { State().allUnlockFunctions = ids; });
    gFills.Fill(HeroRuleHooks::Get().DuelTargetGuid, [] { return State().GetDuelTargetGuid(); });
    // The duel field's score panel names the opponent the in-world state holds.
    gFills.Fill(TradeHooks::Get().DuelPlayer, [] { return State().GetDuelPlayer(); });
    // The contact menu's duel: the player asked and the hero's present opponent.
    gFills.Fill(ContactMenuHooks::Get().SetDuelPlayer, [](std::shared_ptr<Player> player) { State().SetDuelPlayer(std::move(player)); });
    gFills.Fill(ContactMenuHooks::Get().DuelTargetGuid, [] { return State().GetDuelTargetGuid(); });
    gFills.Fill(HeroRuleHooks::Get().InstanceUID, [] { return State().UID(); });
    gFills.Fill(HeroRuleHooks::Get().MapPkModeLimit, []() -> std::optional<int8_t> {
        if (const MapInfo* map = State().MapInfo) return map->pkModeLimit;
        return std::nullopt;
    });
    gFills.Fill(UnitIconHooks::Get().HasCurrentMap, [] { return State().MapInfo != nullptr; });
    // Entering from the character select window starts with the default camera distance.
    gFills.Fill(FrontendHooks::Get().SetInWorldCameraDistance, [](float distance) { State().CameraDistance(distance); });
    // The character create window's name pools are the in-world state's.
    gFills.Fill(FrontendHooks::Get().InitRandomName, [] {
        GameState& state = State();
        state.InitRandomName();
        return RandomNamePools{{state.mMaleFirstName, state.mMaleSecondName, state.mFamaleFirstName,
                                state.mFamaleSecondName, state.mSymbols}};
    });
    if (GameSession* session = GameSession::Instance())
        session->onDisconnected = [](KConnection::CloseConnectionBy) {
            // The local hero's connection dropped: any guide ends first.
            if (TutorialComponent* tutorial = HeroController::Tutorial()) tutorial->EndHint();
            State().IsInWorld = false;
        };
    // The hero's movement: the granted speed and its sync number, the move vector cleared.
    gFills.Fill(HeroHooks::Get().MoveSpeedReal, [] { return MoveProver::Instance().MoveSpeedReal(); });
    gFills.Fill(SceneObjectHooks::Get().SpeedSyncInstance, [] { return MoveProver::Instance().SpeedSyncInst(); });
    // The unit behind the hero's controller: the level and the other unit cells the hero reads.
    gFills.Fill(HeroHooks::Get().ControllerUnit, [](const HeroController& controller) -> const Unit* {
        return controller.GetLocatable<Unit>();
    });
    gFills.Fill(HeroHooks::Get().ClearMovementStatus, [](HeroController& controller) {
        if (MovementComponent* movement = controller.Movement()) movement->ClearStatus();
    });
    gFills.Fill(HeroHooks::Get().SetControllerHero, [](HeroController& controller, Hero& hero) { controller.MyHero(&hero); });
    gFills.Fill(HeroHooks::Get().IsFirstEnterPlayer,
                [](const HeroController& controller) { return controller.IsFirstEnterPlayer; });
    // The path moves of the moveable controllers, a player's find-way end, the fly-out's layers.
    UnitControllerFills::Install(gFills);
    // The HUD's prompts: the pause while the hero loads, the duel wait of the timed box, and
    // the queues emptied with the hero's state; the notices' filters.
    HudHooks& hud = HudHooks::Get();
    gFills.Fill(hud.HeroIsLoading, [] { return Hero::Instance().IsLoading(); });
    gFills.Fill(hud.GetWaitInSoloPK, [] { return State().GetWaitInSoloPK(); });
    gFills.Fill(hud.SetWaitInSoloPK, [](bool wait) { State().SetWaitInSoloPK(wait); });
    gFills.Fill(hud.HeroIsDueling, [] {
        constexpr uint32_t kPlayerFieldFlags = 30, kIsDueling = 8;  // PLAYER_FIELD_FLAGS, PLAYER_FLAG::IS_DUELING
        return Hero::Instance().HasFlag(kPlayerFieldFlags, kIsDueling);
    });
    gFills.Fill(HeroHooks::Get().ClearAllPrompts, &PromptBoxMgr::ClearAll);
    gFills.Fill(hud.HeroLevel, [] { return Hero::Instance().GetLevel(); });
    gFills.Fill(hud.HeroRichLevel, [] { return Hero::Instance().GetRichValueLv(); });
    gFills.Fill(hud.HeroGuildId, [] {
        const Hero& hero = Hero::Instance();
        return hero.m_gang ? hero.m_gang->m_selfGangId() : 0u;
    });
    gFills.Fill(hud.HeroGuid, [] { return Hero::Instance().Guid().value; });
    gFills.Fill(hud.ClearDeathMark, [] {
        if (const std::shared_ptr<PlayerSetting> settings = PlayerSetting::mInstance()) settings->deathMark(false);
    });
    // The cast bar's and the spell timing's questions to the player control.
    SpellControlFills::Install(gFills);
    // The hero's animation and the spell animations and spell state of the controllers.
    ControlAnimationFills::Install(gFills);
    // The scene-part streaming's hero position, picture quality and re-grounding.
    SceneStreamingFills::Install(gFills);
    // The water volumes and the cutscene script's hero animation states.
    SceneObjectFills::Install(gFills);
    EffectScriptFills::Install(gFills);
    // The main view's map, hero and toggle questions, the menu fold and the map-entry redraw.
    MainViewFills::Install(gFills);
    // The operating windows' reads of the operating caches and the stored request index.
    OperatingFills::Install(gFills);
    // The UI script's joystick and in-world wait.
    ControlScriptCommands::Register();
    CodeShare::WindowDump::SetSection("joystick", [] {
        HeroController* hero = HeroController::Local();
        TouchInput* touch = hero ? hero->GetTouchInput() : nullptr;
        Joystick* stick = touch ? touch->GetJoystick() : nullptr;
        return stick ? stick->DumpLine() : std::string();
    });
    // The player appearance.
    AppearanceFills::Install(gFills);
    // The eidolon data for the eidolon pages.
    EidolonFills::Install(gFills);
    WardrobeFills::Install(gFills);
    // The local player's controller for the core, the windows and the scene set-up.
    LocalPlayerFills::Install(gFills);
    // The targets and the basic attack's follow-up strike.
    TargetingFills::Install(gFills);
    // The guides of the hero controller.
    TutorialFills::Install(gFills);
    CutSceneFills::Install(gFills);
    // The move-to runs and GameState's current action.
    AutoWayFills::Install(gFills);
    AutoQuestFills::Install(gFills);
    // The auto combat's starts, stops and pause.
    AutoCombatFills::Install(gFills);
    // The offline hang-up and the auto-combat settings windows.
    HangupFills::Install(gFills);
    // The player controllers, by object type and for the hero's own id.
    ControllerClasses::Register(10, ControllerClassOf<PlayerController>("PlayerController"));
    ControllerClasses::Register(11, ControllerClassOf<AutoPlayerController>("AutoPlayerController"));
    ControllerClasses::Register(12, ControllerClassOf<AutoPlayerController>("AutoPlayerController"));
    ControllerClasses::RegisterHero(ControllerClassOf<HeroController>("HeroController"));
    // The touch input's on-screen stick.
    auto joystick = plaf::ComponentFactory::Instance().Register<Joystick>("Joystick");
    CodeShare::TableFormFields(joystick);
    joystick.Field("guiBk", &Joystick::guiBk).Field("gui", &Joystick::gui);
    // The follow camera: the hero controller's object, the remembered zoom, the arrival point,
    // the saved 3D-camera setting; the head plates read the camera through it.
    CameraHooks& camera = CameraHooks::Get();
    gFills.Fill(camera.HeroControllerObject, []() -> plaf::GameObject* {
        HeroController* hero = Hero::Instance().Controller();
        return hero ? hero->GetGameObject() : nullptr;
    });
    gFills.Fill(camera.CameraDistance, [] { return State().CameraDistance(); });
    gFills.Fill(camera.SetCameraDistance, [](float distance) { State().CameraDistance(distance); });
    gFills.Fill(camera.LoadMapPosition, [] { return State().LoadMapPosition; });
    gFills.Fill(camera.Is3DCameraSave, [] { return GameSetting::Instance().m_bIs3DCamera_save; });
    gFills.Fill(camera.LocatableControllerOf, [](plaf::GameObject& object) -> plaf::Component* {
        return object.GetComponent<LocatableController>();
    });
    gFills.Fill(GameSettingHooks::Get().CameraDepthCopy, []() -> plaf::Component* {
        CameraController* c = CameraController::Instance;
        return c ? c->GetGameObject()->GetComponent<CommandRRT>() : nullptr;
    });
    gFills.Fill(camera.IsShowingSpellHint, [] {
        HeroController* hero = Hero::Instance().Controller();
        return hero && hero->IsShowingSpellHint;
    });
    gFills.Fill(camera.IsInFashionViewState, [] {
        HeroController* hero = Hero::Instance().Controller();
        return hero && hero->m_bIsInFashionViewState;
    });
    gFills.Fill(camera.IsHeroInCombat, [] { return Hero::Instance().IsInCombat(); });
    gFills.Fill(camera.ResetPlayerShowOrHide, [](plaf::GameObject& target, bool hide) {
        if (auto* player = target.GetComponent<PlayerController>()) player->ResetPlayerShowOrHide(hide);
    });
    gFills.Fill(camera.ShowUnitIcons, [] {
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowForm(true);
    });
    gFills.Fill(camera.PlayUiSound,
                [](const std::string& name) { AudioManager::Instance().Play(name, PlayAudioType::UI); });
    gFills.Fill(ControllerHooks::Get().CameraCullingMask, []() -> std::optional<int32_t> {
        if (CameraController* c = CameraController::Instance) return c->CullingMask();
        return std::nullopt;
    });
    gFills.Fill(UnitIconHooks::Get().CameraController, []() -> std::optional<UnitIconCameraView> {
        CameraController* c = CameraController::Instance;
        if (!c) return std::nullopt;
        return UnitIconCameraView{c->Camera(), c->m_cameraCurDistance, c->m_CameraTargetDistance,
                                  c->m_CameraTargetDistanceMin, c->m_KIconAndCamera};
    });
}

void Uninstall() {
    gFills.ClearAll();
    ControlScriptCommands::Unregister();
    CodeShare::WindowDump::SetSection("joystick", nullptr);
    if (GameSession* session = GameSession::Instance()) session->onDisconnected = nullptr;
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&PlayerControllerHooks::Get(), &TouchInputHooks::Get()}; }

} // namespace ControlModule
