// The one instance of the UnitIconHooks slots.
#include "world/UnitIconHooks.h"

HOOK_GROUP_INSTANCE(UnitIconHooks);
