// The one instance of the UnitControllerHooks slots.
#include "world/UnitControllerHooks.h"

HOOK_GROUP_INSTANCE(UnitControllerHooks);
