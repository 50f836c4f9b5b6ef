// The one instance of the QuestEventHooks slots.
#include "features/quests/QuestEventHooks.h"

HOOK_GROUP_INSTANCE(QuestEventHooks);
