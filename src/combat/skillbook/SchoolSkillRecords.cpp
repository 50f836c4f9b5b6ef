/*
 * Builds the skill cell and category records, fixing the unlock state from the hero's level at
 * construction, so a later level-up needs a new record.
 */
#include "combat/skillbook/SchoolSkillRecords.h"

#include <utility>

#include "world/Hero.h"

schoolSkillItemData::schoolSkillItemData(const SpellPropInfo& spell, uint32_t unlock)
    : unlockLevel(unlock), spellInfo(spell) {
    const int32_t level = Hero::Instance().GetLevel();
    // The sign is tested before the cast, since -1 would turn into 4294967295 and pass as
    // unlocked.
    unLock = level >= 0 && static_cast<uint32_t>(level) >= unlockLevel;
    CanAdd = unLock && spellInfo.spellLevel != 0;
}

zov_SkillCategoryItemData::zov_SkillCategoryItemData(int32_t id, std::shared_ptr<schoolSkillItemData> record,
                                                     std::string spriteName)
    : skillItemData(std::move(record)) {
    m_CategoryOfTable = id;
    m_CategoryName = std::move(spriteName);
}
