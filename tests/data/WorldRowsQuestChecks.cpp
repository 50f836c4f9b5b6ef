// The world row checks of the classes of data/rows/QuestRows.h.
#include "data/rows/QuestRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Quest, WORLD_QUEST_CLASSES)
