// The world row checks of the classes of data/rows/ItemRows.h.
#include "data/rows/ItemRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Item, WORLD_ITEM_CLASSES)
