// The world row checks of the classes of data/rows/MapRows.h.
#include "data/rows/MapRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Map, WORLD_MAP_CLASSES)
