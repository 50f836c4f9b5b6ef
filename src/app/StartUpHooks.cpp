// The one instance of the StartUpHooks slots.
#include "app/StartUpHooks.h"

HOOK_GROUP_INSTANCE(StartUpHooks);
