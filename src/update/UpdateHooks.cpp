// The one instance of the UpdateHooks slots.
#include "update/UpdateHooks.h"

HOOK_GROUP_INSTANCE(UpdateHooks);
