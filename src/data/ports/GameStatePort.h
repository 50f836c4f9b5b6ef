// What the look-ups, the game rules and the links read of the in-world state (GameState):
// the current map and instance and the unlocked functions.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

class MapInfo;

struct GameStatePort : plaf::HookGroupOf<GameStatePort> {
    GameStatePort() : HookGroupOf("GameStatePort") {}

    // GameState::MapInfo; null outside a map.
    HOOK_SLOT(CurrentMapInfo, const MapInfo*());
    // Whether the function id is in GameState::allUnlockFunctions.
    HOOK_SLOT(IsFunctionUnlocked, bool(uint32_t functionId));
    // GameState::MAPID (the current instance's map id) and GameState::UID (its instance id); default 0.
    HOOK_SLOT(MAPID, uint32_t());
    HOOK_SLOT(UID, uint32_t());
};
HOOK_GROUP_EXTERN(GameStatePort);
