// The one instance of the ControllerHooks slots.
#include "world/ControllerHooks.h"

HOOK_GROUP_INSTANCE(ControllerHooks);
