// The one instance of the QuestActionHooks slots.
#include "features/quests/QuestActionHooks.h"

HOOK_GROUP_INSTANCE(QuestActionHooks);
