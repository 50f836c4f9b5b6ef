// The spell part of a unit's animation state.
#pragma once

#include <cstdint>

enum class ESpellState : int32_t { None = 0, SpellGo = 1, SpellChant = 2, SpellCharge = 3, SpellCombo = 4 };
