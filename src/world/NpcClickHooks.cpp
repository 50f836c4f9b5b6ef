// The one instance of the NpcClickHooks slots.
#include "world/NpcClickHooks.h"

HOOK_GROUP_INSTANCE(NpcClickHooks);
