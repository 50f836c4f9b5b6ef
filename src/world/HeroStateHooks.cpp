// The one instance of the HeroStateHooks slots.
#include "world/HeroStateHooks.h"

HOOK_GROUP_INSTANCE(HeroStateHooks);
