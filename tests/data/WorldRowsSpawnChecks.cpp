// The world row checks of the classes of data/rows/SpawnRows.h.
#include "data/rows/SpawnRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Spawn, WORLD_SPAWN_CLASSES)
