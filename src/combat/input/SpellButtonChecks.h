// The refusals the spell buttons share: the input-block time, and the prompt texts.
#pragma once

#include <cstdint>

namespace SpellButtonChecks {

inline constexpr uint32_t kTextInWater = 400001212;
inline constexpr uint32_t kTextMountInWater = 400001213;
inline constexpr uint32_t kTextShapeShifted = 400004496;
inline constexpr uint32_t kTextFollowingLeader = 16058;
inline constexpr uint32_t kTextMountInCombat = 40000039;
inline constexpr uint32_t kTextNoPotion = 40000040;
inline constexpr uint32_t kTextFullHp = 40000041;

// The real time since start is below AppGame's input-block time.
bool InputBlocked();
// The text as a floating prompt; the same text already showing is not repeated.
void Prompt(uint32_t textId);

} // namespace SpellButtonChecks
