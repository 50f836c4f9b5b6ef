// The world row checks of the classes of data/rows/CreatureRows.h.
#include "data/rows/CreatureRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Creature, WORLD_CREATURE_CLASSES)
