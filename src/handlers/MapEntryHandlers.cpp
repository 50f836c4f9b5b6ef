/*
 * Carries the hero through a map change: loading the map, entering it, being added to the world
 * and leaving it again. The packet handlers write to shared singletons, mainly GameState, MapState
 * and Hero. Install fills hook slots through which scene, world and hero code can query or change
 * that same state without calling these classes directly. The hooks look up their singletons on
 * each call, so they follow a replaced instance. Uninstall clears the slots again.
 */
#include "handlers/MapEntryHandlers.h"

#include <optional>
#include <string>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/MPEventManager.h"
#include "app/SceneHooks.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "scene/LoadComplete.h"
#include "scene/MapState.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/camera/CameraController.h"
#include "ui/FormManager.h"
#include "update/DownLoadManager.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/HeroRuleHooks.h"
#include "world/UnitIcon2DManager.h"
#include "world/WorldHooks.h"

namespace {
// Install fills its slots through this one object, so that the single ClearAll in Uninstall covers
// them.
plaf::HookFills gMapEntryHandlersFills;
}

// Four messages reach their handlers as typed structs. The other two are registered by opcode with
// a small lambda, because their handlers take no data and the packet is ignored.
void MapEntryHandlers::Register(PacketHandlerTable& table) {
    table.On<SMsgPlayerEnterMap>(&HandlePlayerEnterMap);
    table.On<SMsgPlayerLeaveMap>(&HandlePlayerLeaveMap);
    table.On<SMsgPlayerLoadMap>(&HandlePlayerLoadMap);
    table.Register(GAME_OPCODE::SMSG_PLAYER_ADD_TO_WORLD_FINISHED, [](NetPacketPtr&) {
        HandlePlayerAddToWorldFinished();
        return SessionHandleStatus::SessionHandleSuccess;
    });
    table.On<SMsgSyncClientData>(&HandleSyncClientData);
    table.Register(GAME_OPCODE::SMSG_ENTER_GAME_WORLD, [](NetPacketPtr&) {
        HandleEnterGameWorld();
        return SessionHandleStatus::SessionHandleSuccess;
    });
}

void MapEntryHandlers::HandlePlayerEnterMap(const SMsgPlayerEnterMap& msg) {
    // A fresh map state comes first. Flags or a fight stage set before this call would land in the
    // instance being replaced.
    MapState::NewInstance();
    MapState::Instance().SetNavPhysicsFlags(msg.navPhysicsFlags);
    MapState::Instance().SetFightStage(static_cast<ArenaFightStage>(msg.fightStage));
    GameState& state = GameState::Instance();
    // Entering a map again after having left one ends any guide.
    if (!state.IsInWorld)
        if (TutorialComponent* tutorial = HeroController::Tutorial()) tutorial->EndHint();
    // Set only after the test above, which needs the old value to tell an entry after leaving from
    // a repeated one.
    state.IsInWorld = true;
    Hero& hero = Hero::Instance();
    // The guid is assigned before OnNewInstance, so the hero already has its new identity when
    // that runs.
    hero.SetGuid(msg.heroGuid);
    hero.OnNewInstance();
    // Gives the camera the entry position and direction from the message, if a camera exists yet.
    if (CameraController* camera = CameraController::Instance) camera->PresetHeroPosition(msg.position, msg.direction);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::MAIN_GET_HMP);
    RunHook(SceneSetUpHooks::Get().SendGetFireDragonOpenStatus);
}

void MapEntryHandlers::HandlePlayerLeaveMap(const SMsgPlayerLeaveMap& msg) {
    GameState::Instance().IsInWorld = false;
    Hero& hero = Hero::Instance();
    // What follows concerns the local hero only. Another player's departure must not stop the
    // hero's movement, strip its buffs or cancel the map's delayed routines.
    if (msg.playerGuid != hero.Guid()) return;
    hero.CleanMoveStatus();
    hero.CleanAllSpellBuffs();
    AppState::CancelAllDelayRoutines4Map();
}

// The new map is set (and its scene asked for) before the new instance is stored.
void MapEntryHandlers::HandlePlayerLoadMap(const SMsgPlayerLoadMap& msg) {
    GameState& state = GameState::Instance();
    // Instances are compared, not map ids: moving between two instances of the same map still
    // takes the full path with SetMapInfo.
    if (msg.instGuid != state.InstanceGuid) {
        Hero& hero = Hero::Instance();
        // The old map must be saved before SetMapInfo overwrites it. The HeroOldMapId hook reports
        // this id.
        hero.oldMapId = state.MAPID();
        hero.m_oldMapInfo = state.MapInfo;
        const ::MapInfo* map = DBMgr::Instance().tblMapInfo->GetEntry(msg.instGuid.MAPID());
        if (!map) plaf::Log::Error("HandlePlayerLoadMap: no map " + std::to_string(msg.instGuid.MAPID()) + ".");
        // Called even when the table has no such row. The map info is then null, and the hooks
        // below answer 0 or no value.
        state.SetMapInfo(map, true);
        RunHook(SceneSetUpHooks::Get().MarkMainViewDirty);
    } else {
        // The instance is unchanged, so no map is set. The steps around a scene load are run by
        // hand instead, in their usual order: before, awake, finished.
        if (AppGame* game = AppGame::Instance()) game->BeforeLoadScene(false);
        LoadComplete::onSceneLoadAwake();
        LoadComplete::SceneLoadFinished();
    }
    // Runs on both paths and must stay behind the comparison. If the new instance were stored
    // first, it would match the message and the map change would be missed.
    state.OnLoadMap(msg.heroGuid, msg.instGuid, plaf::Vector4{msg.x, msg.y, msg.z, msg.w});
}

// Ends the phase begun by the HeroBeforeLoadScene hook, which sets this flag to false.
void MapEntryHandlers::HandlePlayerAddToWorldFinished() { Hero::Instance().IsAddToWorld(true); }

void MapEntryHandlers::HandleSyncClientData(const SMsgSyncClientData& msg) {
    for (const auto& entry : msg.entries) GameState::Instance().UpdateUseItemList(entry.data);
}

void MapEntryHandlers::HandleEnterGameWorld() {
    // Measured from program start, so it is useful for differences and is no time of day.
    if (AppGame* game = AppGame::Instance()) game->m_startPlayTime = static_cast<float>(plaf::Time::RealtimeSinceStartup());
}

void MapEntryHandlers::Install() {
    auto& setUp = SceneSetUpHooks::Get();
    gMapEntryHandlersFills.Fill(setUp.SetHeroLoading, [](bool loading) { Hero::Instance().IsLoading(loading); });
    // The return type is spelled out for callers that expect a plain id: 0 stands for having no
    // map.
    gMapEntryHandlersFills.Fill(setUp.CurrentMapId, []() -> uint32_t {
        const ::MapInfo* info = GameState::Instance().MapInfo;
        return info ? info->Id : 0u;
    });
    gMapEntryHandlersFills.Fill(setUp.HeroHasController, [] { return Hero::Instance().Controller() != nullptr; });
    gMapEntryHandlersFills.Fill(setUp.HeroOldMapId, [] { return Hero::Instance().oldMapId; });
    // Marks the hero as loading and out of the world before its per-map state is reset, so that
    // code checking those flags sees it as unavailable during the load.
    gMapEntryHandlersFills.Fill(SceneHooks::Get().HeroBeforeLoadScene, [] {
        Hero& hero = Hero::Instance();
        hero.IsLoading(true);
        hero.IsAddToWorld(false);
        hero.ResetWildBossStatus();
        hero.ResetBeforeLoadScene();
    });
    // An empty optional means no map is set, which keeps that case apart from a scene id of 0.
    gMapEntryHandlersFills.Fill(SceneHooks::Get().CurrentMapSceneId, []() -> std::optional<uint32_t> {
        const ::MapInfo* map = GameState::Instance().MapInfo;
        if (!map) return std::nullopt;
        return map->sceneId;
    });
    gMapEntryHandlersFills.Fill(setUp.IsIn3DCameraMap, [] { return Hero::Instance().IsIn3DCameraMap(); });
    gMapEntryHandlersFills.Fill(setUp.LiftHeroOntoGround, [] {
        HeroController* controller = Hero::Instance().Controller();
        // Raises the hero by 10 along y from its real position: a height of 3 becomes 13. Without
        // a controller nothing happens.
        if (controller) controller->SetPosition(controller->PositionReal() + plaf::Vector3{0, 10, 0}, true);
    });
    gMapEntryHandlersFills.Fill(setUp.CleanHeadPlates, [] {
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->Clean();
    });
    // Lowers both prompt flags together, so neither a forced download nor a network choice stays
    // pending from before.
    gMapEntryHandlersFills.Fill(setUp.ClearDownloadPrompts, [] {
        if (DownLoadManager* downloads = DownLoadManager::Instance()) {
            downloads->popForceDown = false;
            downloads->popNetChoice = false;
        }
    });
    gMapEntryHandlersFills.Fill(HeroHooks::Get().HideLoadingForm, [] {
        if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->HideLoadingForm();
    });
    gMapEntryHandlersFills.Fill(WorldHooks::Get().GetNavPhysicsFlags, [] { return MapState::Instance().GetNavPhysicsFlags(); });
    gMapEntryHandlersFills.Fill(HeroRuleHooks::Get().IsFightingStage, [] { return MapState::Instance().IsFightingStage(); });
}

// After this the slots are empty until Install runs again.
void MapEntryHandlers::Uninstall() { gMapEntryHandlersFills.ClearAll(); }
