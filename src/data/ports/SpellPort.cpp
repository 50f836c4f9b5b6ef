// The one instance of the SpellPort slots.
#include "data/ports/SpellPort.h"

HOOK_GROUP_INSTANCE(SpellPort);
