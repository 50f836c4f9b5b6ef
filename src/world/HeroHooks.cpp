// The one instance of the HeroHooks slots.
#include "world/HeroHooks.h"

HOOK_GROUP_INSTANCE(HeroHooks);
