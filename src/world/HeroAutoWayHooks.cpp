// The one instance of the HeroAutoWayHooks slots.
#include "world/HeroAutoWayHooks.h"

HOOK_GROUP_INSTANCE(HeroAutoWayHooks);
