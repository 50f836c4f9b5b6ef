// What the look-ups and the game rules read of the in-world state (GameState): the current
// map and the unlocked functions.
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
};
