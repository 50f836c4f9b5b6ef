/*
 * Decides what the skill book lists and whether a spell may be learned, reading the tables, the
 * spell model and the hero afresh on each call. The list builders share one career filter and
 * differ in show type and in what counts as castable. CanLearn looks up the learn row and chains
 * the three Judge checks, which pop their own prompts, so a caller needs just the result. The
 * eagle functions turn a global value list into actions and keep the player's choice in the
 * settings.
 */
#include "combat/skillbook/SkillBookRules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/Utils.h"
#include "combat/model/SpellMgr.h"
#include "combat/records/SpellDef.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/ItemPort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextLackBook = 13034;
constexpr uint32_t kTextNoLevel = 1420;
// The short-potential prompts by potential type 1 to 5.
constexpr std::array<uint32_t, 5> kTextPotential = {13032, 13030, 13031, 13029, 13033};

// The limit is a bit mask of careers; 0 means no limit.
bool CareerAllows(const SpellInfo& info) {
    const uint32_t careers = info.spellLimitCareers;
    return careers == 0 || Utils::BIT_ISSET(careers, static_cast<int32_t>(Hero::Instance().Career()));
}

bool IsLearned(uint32_t spellId) {
    const auto& learned = Hero::Instance().m_allCombatSpells;
    return std::find(learned.begin(), learned.end(), spellId) != learned.end();
}

void Prompt(uint32_t text, uint32_t value) {
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(text, {FormatArg(value)}), false);
}

} // namespace

namespace SkillBookRules {

SkillBookList BuildList(uint32_t selectId) {
    SkillBookList list;
    const Hero& hero = Hero::Instance();
    // Slot 0 holds the base attack, which takes position 0 and is castable without a check.
    list.entries.push_back({hero.mSpellPCSlot[0], true});
    const SpellMgr& spells = SpellMgr::Instance();
    for (const auto& [key, row] : DBMgr::Instance().tblSpellLearn->GetHashTable()) {
        const SpellPrototype* proto = spells.GetSpellPrototype(row.spellid);
        if (!proto || !proto->siInfo || !CareerAllows(*proto->siInfo)) continue;
        // Show types are compared by order, so the place of a type in the enum decides whether it
        // is listed here.
        if (proto->siInfo->spellShowType > static_cast<uint8_t>(SpellShowType::ChargeSpell)) continue;
        // The size before the push is the position the entry is about to get, so the first
        // learnable spell listed gets 1. The eagle loop below sets no index.
        if (row.spellid == selectId) list.selectIndex = list.entries.size();
        list.entries.push_back({row.spellid, IsLearned(row.spellid)});
    }
    const bool eagle = hero.IsEquipingEagle();
    for (const auto& [key, row] : DBMgr::Instance().tblSpellCast->GetHashTable()) {
        const SpellPrototype* proto = spells.GetSpellPrototype(row.id);
        if (!proto || !proto->siInfo || !CareerAllows(*proto->siInfo)) continue;
        if (!SpellMgr::IsSpellShowType(proto, SpellShowType::EagleSpell)) continue;
        list.entries.push_back({proto->siInfo->spellID, eagle});
    }
    return list;
}

std::vector<SkillBookEntry> BuildSpecialList() {
    std::vector<SkillBookEntry> entries;
    const SpellMgr& spells = SpellMgr::Instance();
    for (const auto& [key, row] : DBMgr::Instance().tblSpellCast->GetHashTable()) {
        const SpellPrototype* proto = spells.GetSpellPrototype(row.id);
        if (!proto || !proto->siInfo || !CareerAllows(*proto->siInfo)) continue;
        if (!SpellMgr::IsSpellShowType(proto, SpellShowType::SiegeWarSpell)) continue;
        entries.push_back({proto->siInfo->spellID, IsLearned(proto->siInfo->spellID)});
    }
    return entries;
}

bool JudgeBook(const Spell_Learn& row) {
    // An item id of 0 means no book is needed. The check counts the bag and takes nothing from it.
    if (row.costItemId == 0) return true;
    if (ItemPort::BagCount(row.costItemId) >= 1) return true;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextLackBook, false);
    return false;
}

bool JudgeLevel(uint32_t spellId) {
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellId);
    // The first level's entry holds the level needed to learn. A spell lacking a prototype, levels
    // or level data counts as needing 0.
    const SpellLevelPrototype* first = proto && !proto->sliList.empty() ? proto->sliList.front().get() : nullptr;
    const uint32_t needed = first && first->sliInfo ? first->sliInfo->spellLimitLevel : 0;
    if (Hero::Instance().GetLevel() >= static_cast<int64_t>(needed)) return true;
    Prompt(kTextNoLevel, needed);
    return false;
}

bool JudgePotentials(const Spell_Learn& row) {
    if (row.potentialType.empty()) return true;
    const Hero& hero = Hero::Instance();
    bool met = false;
    for (size_t i = 0; i < row.potentialType.size(); ++i) {
        const uint32_t type = row.potentialType[i];
        if (type < 1 || type > 5) continue;
        // A missing required value reads as 0, which every potential meets.
        const uint32_t needed = i < row.potentialValue.size() ? row.potentialValue[i] : 0;
        const int32_t have = hero.GetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type)));
        // The sign is tested before the cast: -1 would turn into 4294967295 and meet any
        // requirement.
        if (have < 0 || static_cast<uint32_t>(have) < needed) {
            Prompt(kTextPotential[type - 1], needed);
            return false;
        }
        // At least one known type must pass for a true result: a row with type 7 alone is skipped
        // and ends with false, while types 7 and 2 depend on type 2.
        met = true;
    }
    return met;
}

bool CanLearn(uint32_t spellId) {
    const Spell_Learn* row = spellId ? DBMgr::Instance().tblSpellLearn->GetEntry(spellId) : nullptr;
    if (!row) return false;
    // The chain stops at the first failure, so at most one prompt pops.
    return JudgeBook(*row) && JudgeLevel(spellId) && JudgePotentials(*row);
}

std::map<uint32_t, uint32_t> EagleActions() {
    std::map<uint32_t, uint32_t> actions;
    const std::vector<uint32_t> vals = DataManager::GetGlobalValueU32Vals(global_value_Id::DarkRavenSkill);
    // The list is read in twos and a leftover last value is dropped: for example 501, 1, 502, 2
    // gives 501 to 0 and 502 to 1. A spell listed twice keeps its later action.
    for (size_t i = 0; i + 1 < vals.size(); i += 2) actions[vals[i]] = vals[i + 1] - 1;
    return actions;
}

std::optional<uint32_t> SavedEagleAction() {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return std::nullopt;
    return record->m_lastEagleAction_save;
}

void SaveEagleAction(uint32_t action) {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return;
    record->m_lastEagleAction_save = action;
    GameSetting::Instance().Save(false);
}

bool IsEagleSpell(uint32_t spellId) {
    return SpellMgr::IsSpellShowType(SpellMgr::Instance().GetSpellPrototype(spellId), SpellShowType::EagleSpell);
}

bool IsLearnRestricted(uint32_t spellId) {
    const std::vector<uint32_t> ids = DataManager::GetGlobalValueU32Vals(global_value_Id::WeaponSkillRestrictions);
    return std::find(ids.begin(), ids.end(), spellId) != ids.end();
}

bool IsInSpellSlots(uint32_t spellId) {
    const auto& slots = Hero::Instance().mSpellPCSlot;
    // The search starts past slot 0, so holding a spell as the base attack does not count.
    return std::find(slots.begin() + 1, slots.end(), spellId) != slots.end();
}

} // namespace SkillBookRules
