// What the core calls in the scene subsystems (the local player, the login scene, the map
// state). An empty slot does nothing; a query gives the default named beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HookSlot.h"

struct SceneHooks : plaf::HookGroupOf<SceneHooks> {
    SceneHooks() : HookGroupOf("SceneHooks") {}

    HOOK_SLOT(DestroyLocalPlayerObject, void());                    // before a return to the login scene
    HOOK_SLOT(EnterLoginSceneInternal, void());
    // The chat's part of the return to the login scene: the received-line lists and the
    // whisper contacts are emptied.
    HOOK_SLOT(ClearChatCaches, void());
    HOOK_SLOT(SceneModelFileOf, std::optional<std::string>(uint32_t sceneId));  // model file name; default none
    HOOK_SLOT(ClearGameStateMap, void());
    // The hero's part of a scene change: IsLoading true, IsAddToWorld false, the wild-boss
    // status and the per-scene state reset.
    HOOK_SLOT(HeroBeforeLoadScene, void());
    // The spell presentation's part (SpellEffectMgr::DeInit: every client missile ends).
    HOOK_SLOT(ClearSpellEffects, void());
    // The scene id of the in-world state's current map; default none (no map known).
    HOOK_SLOT(CurrentMapSceneId, std::optional<uint32_t>());
    // The scene load of the current map (AppGame::LoadScene); nothing without a map.
    HOOK_SLOT(LoadMapScene, void());
    // Opens the loading window and starts its pass (FormManager::ShowLoadingForm,
    // LoadingForm::BeginLoad) for AppState::SceneModelFile.
    HOOK_SLOT(BeginLoadingPass, void());
    // The transports before a scene switch: TransportManager::Stop, or, while a forced
    // transport waits for the new scene, only the UI camera back on "GUILayer".
    HOOK_SLOT(TransportsBeforeLoadScene, void());
    // Whether a forced transport waits for the new scene; default false.
    HOOK_SLOT(IsTransportForced, bool());
    // The speech bubbles' part of a scene change: every bubble closes (NpcBubblingManager::ClearForm).
    HOOK_SLOT(ClearNpcBubbles, void());
};
HOOK_GROUP_EXTERN(SceneHooks);
