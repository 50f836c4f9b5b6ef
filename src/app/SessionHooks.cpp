// The one instance of the SessionHooks slots.
#include "app/SessionHooks.h"

HOOK_GROUP_INSTANCE(SessionHooks);
