// The one instance of the BuffViewHooks slots.
#include "combat/buffs/BuffViewHooks.h"

HOOK_GROUP_INSTANCE(BuffViewHooks);
