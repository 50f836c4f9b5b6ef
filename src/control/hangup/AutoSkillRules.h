// What the two auto-combat skill windows share: the spells the player may choose from, the
// placement of a spell into one of the four slots, and storing the four slots in the current
// character's settings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class SkillGroupSlotData;

namespace AutoSkillRules {

constexpr size_t kSlotCount = 4;

// The learnable spells in table order that the hero may put on auto combat: spells of other
// careers are left out; a spell among the hero's combat spells always counts (castable);
// others only when castable now (their cost item learned, else their weapon fits; a spell
// without cost item that is not active from the start needs an equipped item granting it).
std::vector<std::shared_ptr<SkillGroupSlotData>> CandidateSpells();
// The spell in the hero's first spell slot.
uint32_t HeroBasicAttack();
// The first slot already holding `spellId` is emptied, then `slot` gets it (nothing for a
// slot outside the list).
void PutSpell(std::vector<uint32_t>& slots, size_t slot, uint32_t spellId);
// The four slots into the character settings (the rest read as 0), the settings marked for
// the next save. Nothing without character settings.
void Store(const std::vector<uint32_t>& slots);
// The four stored ids (zeros without character settings).
std::vector<uint32_t> Stored();

} // namespace AutoSkillRules
