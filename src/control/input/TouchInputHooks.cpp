// The one instance of the TouchInputHooks slots.
#include "control/input/TouchInputHooks.h"

HOOK_GROUP_INSTANCE(TouchInputHooks);
