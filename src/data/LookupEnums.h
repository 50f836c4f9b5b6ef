// Small enumerations of the facade's look-ups.
#pragma once

#include <cstdint>

// The captions of the standard buttons.
enum class CommandName : uint32_t { eOK = 0, eCancel = 1, eReceive = 2, eCool = 3, eLearn = 4, eLevelUp = 5, eBuy = 6, eAck = 7 };

// Spell grades.
enum class SpellColor : uint32_t { eWhite = 0, eBlue = 1, ePurple = 2, eOrange = 3, eRed = 4 };

// Element numbers of items, amulets and spells.
enum class ElementType : uint32_t { None = 0, Wind = 1, Soil = 2, Dark = 3, Water = 4, Fire = 5 };

// The common state texts that the client names (DataNames::GetCommomState).
enum class StateName : uint32_t { eEnterCombat = 10, eLevelCombat = 11 };
