// The world row checks of the classes of data/rows/ItemSourceRows.h.
#include "data/rows/ItemSourceRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(ItemSource, WORLD_ITEM_SOURCE_CLASSES)
