// The skill book's requests that both tabs send.
#pragma once

#include <cstdint>
#include <functional>

namespace SkillBookRequests {

// Asks the server for every learned spell (160); its answer (161) refills the hero's list.
void QueryLearnedSpells();
// Asks the server to learn `spellId` (425); `onLearned` runs on the main thread when the
// answer's leading result is 0. A reply too short for its result is logged and ignored.
void LearnSpell(uint32_t spellId, std::function<void()> onLearned);
// Puts `spellId` into the hero's spell slot under slot-grid cell `cell`; cell 0 (the base
// attack) and spell 0 send nothing.
void EquipSpell(uint32_t spellId, int32_t cell);

} // namespace SkillBookRequests
