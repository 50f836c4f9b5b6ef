#include "features/quests/QuestDef.h"

namespace QuestDef {

bool IsGuideType(uint32_t objType) { return objType == static_cast<uint32_t>(QuestObjType::Guide); }

} // namespace QuestDef
