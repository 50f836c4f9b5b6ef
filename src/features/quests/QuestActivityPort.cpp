// The one instance of the QuestActivityPort slots.
#include "features/quests/QuestActivityPort.h"

HOOK_GROUP_INSTANCE(QuestActivityPort);
