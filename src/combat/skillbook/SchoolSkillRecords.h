// The records of a school-skill view: one school spell with the level that unlocks it, the
// same record under a category header, and one attribute line of a level-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat/records/SpellPropInfo.h"
#include "ui/UIItemData.h"

class schoolSkillItemData : public CodeShare::UIItemData {
public:
    // Both flags are fixed here from the hero's level: a level-up needs new records.
    schoolSkillItemData(const SpellPropInfo& spell, uint32_t unlock);

    uint32_t unlockLevel = 0;
    SpellPropInfo spellInfo;  // spellLevel 0: not learned
    bool CanAdd = false;      // unlocked and learned
    bool unLock = false;      // the hero's level has reached unlockLevel

    // No prototype: nothing to draw.
    bool IsEmpty() const { return spellInfo.pSpellProto == nullptr; }
};

class zov_SkillCategoryItemData : public CodeShare::UITableCategoryData {
public:
    zov_SkillCategoryItemData(int32_t id, std::shared_ptr<schoolSkillItemData> record, std::string spriteName);

    std::shared_ptr<schoolSkillItemData> skillItemData;
};

class wupa_skillLevelupItemData : public CodeShare::UIItemData {
public:
    wupa_skillLevelupItemData(uint32_t attr, uint32_t cur, uint32_t next) : attrId(attr), attrCurNum(cur), attrNextNum(next) {}

    uint32_t attrId = 0;  // a player attribute
    uint32_t attrCurNum = 0;
    uint32_t attrNextNum = 0;
};
