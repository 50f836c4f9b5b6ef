// The world row checks of the classes of data/rows/ItemKindRows.h.
#include "data/rows/ItemKindRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(ItemKind, WORLD_ITEM_KIND_CLASSES)
