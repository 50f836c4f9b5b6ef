// The world row checks of the classes of data/rows/AttributeRows.h.
#include "data/rows/AttributeRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Attribute, WORLD_ATTRIBUTE_CLASSES)
