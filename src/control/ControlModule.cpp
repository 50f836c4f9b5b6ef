#include "control/ControlModule.h"

#include "app/SceneHooks.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MoveProver.h"
#include "control/MovementComponent.h"
#include "control/PlayerControllerHooks.h"
#include "control/SpellControlFills.h"
#include "data/ports/GameStatePort.h"
#include "frontend/FrontendHooks.h"
#include "net/GameSession.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"
#include "world/HeroRuleHooks.h"
#include "world/ControllerClasses.h"
#include "world/WorldHooks.h"
#include "world/SceneObjectHooks.h"

namespace ControlModule {

namespace {
plaf::HookFills gFills;
GameState& State() { return GameState::Instance(); }
} // namespace

void Install() {
    gFills.Fill(SceneHooks::Get().ClearGameStateMap, [] { State().ClearMapInstance(); });
    GameStatePort& port = GameStatePort::Get();
    gFills.Fill(port.CurrentMapInfo, []() -> const MapInfo* { return State().MapInfo; });
    gFills.Fill(port.MAPID, [] { return State().MAPID(); });
    gFills.Fill(port.UID, [] { return State().UID(); });
    gFills.Fill(WorldHooks::Get().IsUnitInDropZone,
                [](const Unit& unit, int32_t& zoneIndex) { return State().IsUnitInDropZone(unit, zoneIndex); });
    gFills.Fill(WorldHooks::Get().InstanceGuid, [] { return State().InstanceGuid; });
    gFills.Fill(HeroHooks::Get().LoadAllUnlockFunctions,
                [](const std::set<uint32_t>& ids) { State().allUnlockFunctions = ids; });
    gFills.Fill(HeroRuleHooks::Get().DuelTargetGuid, [] { return State().GetDuelTargetGuid(); });
    gFills.Fill(HeroRuleHooks::Get().InstanceUID, [] { return State().UID(); });
    // Entering from the character select window starts with the default camera distance.
    gFills.Fill(FrontendHooks::Get().SetInWorldCameraDistance, [](float distance) { State().CameraDistance(distance); });
    if (GameSession* session = GameSession::Instance())
        session->onDisconnected = [](KConnection::CloseConnectionBy) { State().IsInWorld = false; };
    // The hero's movement: the granted speed and its sync number, the move vector cleared.
    gFills.Fill(HeroHooks::Get().MoveSpeedReal, [] { return MoveProver::Instance().MoveSpeedReal(); });
    gFills.Fill(SceneObjectHooks::Get().SpeedSyncInstance, [] { return MoveProver::Instance().SpeedSyncInst(); });
    gFills.Fill(HeroHooks::Get().ClearMovementStatus, [](HeroController& controller) {
        if (MovementComponent* movement = controller.Movement()) movement->ClearStatus();
    });
    // The cast bar's and the spell timing's questions to the player control.
    SpellControlFills::Install(gFills);
    // The player controllers, by object type and for the hero's own id.
    ControllerClasses::Register(10, ControllerClassOf<PlayerController>("PlayerController"));
    ControllerClasses::Register(11, ControllerClassOf<AutoPlayerController>("AutoPlayerController"));
    ControllerClasses::Register(12, ControllerClassOf<AutoPlayerController>("AutoPlayerController"));
    ControllerClasses::RegisterHero(ControllerClassOf<HeroController>("HeroController"));
}

void Uninstall() {
    gFills.ClearAll();
    if (GameSession* session = GameSession::Instance()) session->onDisconnected = nullptr;
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&PlayerControllerHooks::Get()}; }

} // namespace ControlModule
