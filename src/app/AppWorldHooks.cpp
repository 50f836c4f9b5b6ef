// The one instance of the AppWorldHooks slots.
#include "app/AppWorldHooks.h"

HOOK_GROUP_INSTANCE(AppWorldHooks);
