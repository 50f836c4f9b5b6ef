// The one instance of the SpellSyncHooks slots.
#include "combat/model/SpellSyncHooks.h"

HOOK_GROUP_INSTANCE(SpellSyncHooks);
