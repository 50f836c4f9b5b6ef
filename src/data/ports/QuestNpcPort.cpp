// The one instance of the QuestNpcPort slots.
#include "data/ports/QuestNpcPort.h"

HOOK_GROUP_INSTANCE(QuestNpcPort);
