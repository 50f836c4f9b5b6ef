// Vocabularies of the map tables.
#pragma once

#include <cstdint>

// The revive kinds a map offers (MapSpecial::allow_revive_type).
enum class ReviveType : uint32_t {
    InSitu = 0,
    MainCity = 1,
    BackMap = 2,
    Graveyard = 3,
    Private = 100,
};
