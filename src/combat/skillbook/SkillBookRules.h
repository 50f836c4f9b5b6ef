// The skill book's rules, apart from its widgets: which spells the hero's career may see in
// the book, the three learn checks with their prompts, the eagle actions of the global table
// and the one the player chose.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class Spell_Learn;

// One cell of the book's spell list.
struct SkillBookEntry {
    uint32_t spellId = 0;
    bool canCast = false;  // learned (eagle spells: an eagle is equipped)
    bool operator==(const SkillBookEntry&) const = default;
};

struct SkillBookList {
    std::vector<SkillBookEntry> entries;
    // The position of `selectId` among the learnable spells (at least 1: the base attack is
    // first); none when it is not listed.
    std::optional<size_t> selectIndex;
};

namespace SkillBookRules {

// The base attack, the learnable spells of the hero's career (show types up to charge
// spells) in row order, then the eagle spells of the cast table.
SkillBookList BuildList(uint32_t selectId);
// The siege-war spells of the cast table that the hero's career may use, in row order;
// castable when learned.
std::vector<SkillBookEntry> BuildSpecialList();

// The book, level and potential checks in that order; the first failure pops its prompt
// (the potential list holding only unknown types fails silently). A spell without a learn
// row fails silently too.
bool CanLearn(uint32_t spellId);
bool JudgeBook(const Spell_Learn& row);
bool JudgeLevel(uint32_t spellId);
bool JudgePotentials(const Spell_Learn& row);

// Eagle spell id to action number counted from 0, from the (spell, action from 1) pairs.
std::map<uint32_t, uint32_t> EagleActions();
// The eagle action kept in the player's settings (none without them); saving stores it there
// and marks the settings for a deferred save.
std::optional<uint32_t> SavedEagleAction();
void SaveEagleAction(uint32_t action);

bool IsEagleSpell(uint32_t spellId);
// The spells that never show the learn button.
bool IsLearnRestricted(uint32_t spellId);
// The spell is in one of the hero's spell slots from 1 on.
bool IsInSpellSlots(uint32_t spellId);

} // namespace SkillBookRules
