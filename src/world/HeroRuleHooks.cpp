// The one instance of the HeroRuleHooks slots.
#include "world/HeroRuleHooks.h"

HOOK_GROUP_INSTANCE(HeroRuleHooks);
