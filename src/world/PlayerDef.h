// The player and map definitions: fixed numbers of the player's interface and data, and the
// map rules that need only the map table.
#pragma once

#include <cstddef>
#include <cstdint>

struct PlayerDef {
    static constexpr int32_t UI_BUTTON_COUNT = 6;
    static constexpr int32_t MAX_SHORTCUT_BUTTON_COUNT = 10;
    static constexpr float MAX_RANGE_INTERACTIVE = 5000.0f;
    static constexpr int32_t PLAYER_PUNCH_SPEED = 100;
    static constexpr int32_t MAX_PLAYER_ATTRIBUTES = 4;
    static constexpr int32_t HIGHLIGHTED_QUEST_MAX_NUM = 5;
    static constexpr int32_t MAX_PLAYER_LEVEL = 60;
    static constexpr int32_t DEF_FIGHT_ATRRIB_RACE_INDEX = 2;
    static constexpr int32_t DEF_FIGHT_ATTRIB_SIZE = 10;
    static constexpr int32_t TOTAL_FIGHT_ATTRIB_SIZE = 43;
    static constexpr int32_t MAX_CHESTS_NUM = 3;
    static constexpr int32_t S_QPH_DEFAULT_TIME = 5;
    // The two bank currencies (64-bit player cells 31 and 32).
    static constexpr size_t BANK_CURRENCY_COUNT = 2;
    // Extension bags.
    static constexpr int32_t BagExCountMax = 6;
};

struct MapDef {
    // An instance id that names no instance.
    static constexpr uint32_t INST_UID_INVALID = 0xFFFFFFFFu;
    // The wild map type.
    static constexpr uint32_t kWildMapType = 1;

    // The MapInfo row of mapId exists, its type is mapType, and mapType is the wild type.
    static bool IsWildMapPrototype(uint32_t mapId, uint32_t mapType);
};
