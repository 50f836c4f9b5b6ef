// The one instance of the HeroActivityHooks slots.
#include "world/HeroActivityHooks.h"

HOOK_GROUP_INSTANCE(HeroActivityHooks);
