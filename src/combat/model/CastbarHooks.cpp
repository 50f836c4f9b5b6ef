// The one instance of the CastbarHooks slots.
#include "combat/model/CastbarHooks.h"

HOOK_GROUP_INSTANCE(CastbarHooks);
