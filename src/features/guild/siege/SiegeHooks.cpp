// The one instance of the SiegeHooks slots.
#include "features/guild/siege/SiegeHooks.h"

HOOK_GROUP_INSTANCE(SiegeHooks);
