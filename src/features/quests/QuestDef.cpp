/*
 * Sorts raw target kinds, as read from table or wire numbers, into guide, creature and static
 * object; a kind outside these fails all three tests.
 */
#include "features/quests/QuestDef.h"

namespace QuestDef {

bool IsGuideType(uint32_t objType) { return objType == static_cast<uint32_t>(QuestObjType::Guide); }

bool IsNPCType(uint32_t objType) {
    return objType == static_cast<uint32_t>(QuestObjType::NPC) || objType == static_cast<uint32_t>(QuestObjType::NPCPt);
}

bool IsSObjType(uint32_t objType) {
    return objType == static_cast<uint32_t>(QuestObjType::SObj) || objType == static_cast<uint32_t>(QuestObjType::SObjPt);
}

} // namespace QuestDef
