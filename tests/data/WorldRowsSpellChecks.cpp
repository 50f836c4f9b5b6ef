// The world row checks of the classes of data/rows/SpellRows.h.
#include "data/rows/SpellRows.h"

#include "data/WorldGroupChecks.h"

WORLD_GROUP(Spell, WORLD_SPELL_CLASSES)
