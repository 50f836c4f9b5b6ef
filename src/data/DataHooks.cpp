// The one instance of the DataHooks slots.
#include "data/DataHooks.h"

HOOK_GROUP_INSTANCE(DataHooks);
