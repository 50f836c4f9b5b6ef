// The one instance of the GrowthHooks slots.
#include "features/growth/GrowthHooks.h"

HOOK_GROUP_INSTANCE(GrowthHooks);
