// The one instance of the WorldHooks slots.
#include "world/WorldHooks.h"

HOOK_GROUP_INSTANCE(WorldHooks);
