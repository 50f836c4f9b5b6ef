// The one instance of the ReliveHooks slots.
#include "combat/results/ReliveHooks.h"

HOOK_GROUP_INSTANCE(ReliveHooks);
