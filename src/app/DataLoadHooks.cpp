// The one instance of the DataLoadHooks slots.
#include "app/DataLoadHooks.h"

HOOK_GROUP_INSTANCE(DataLoadHooks);
