// The world row checks of the classes of data/rows/ItemSideRows.h.
#include "data/rows/ItemSideRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(ItemSide, WORLD_ITEM_SIDE_CLASSES)
