// What the look-ups, the game rules and the links read of the in-world state (GameState):
// the current map and instance and the unlocked functions.
#pragma once

#include <cstdint>
#include <functional>

class MapInfo;

struct GameStatePort {
    // GameState::MapInfo; null outside a map.
    std::function<const MapInfo*()> CurrentMapInfo;
    // Whether the function id is in GameState::allUnlockFunctions.
    std::function<bool(uint32_t functionId)> IsFunctionUnlocked;
    // GameState::MAPID (the current instance's map id) and GameState::UID (its instance id); default 0.
    std::function<uint32_t()> MAPID;
    std::function<uint32_t()> UID;

    static GameStatePort& Get();
    static void Reset();
};
