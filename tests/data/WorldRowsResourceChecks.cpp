// The world row checks of the classes of data/rows/ResourceRows.h.
#include "data/rows/ResourceRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Resource, WORLD_RESOURCE_CLASSES)
