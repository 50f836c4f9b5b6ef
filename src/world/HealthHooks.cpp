// The one instance of the HealthHooks slots.
#include "world/HealthHooks.h"

HOOK_GROUP_INSTANCE(HealthHooks);
