// What the look-ups and the game rules read of the in-world state (GameState): the current
// map and the unlocked functions.
#pragma once

#include <cstdint>
#include <functional>

class MapInfo;

struct GameStatePort {
    // GameState::MapInfo; null outside a map.
    std::function<const MapInfo*()> CurrentMapInfo;
    // Whether the function id is in GameState::allUnlockFunctions.
    std::function<bool(uint32_t functionId)> IsFunctionUnlocked;

    static GameStatePort& Get();
    static void Reset();
};
