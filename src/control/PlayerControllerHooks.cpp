// The one instance of the PlayerControllerHooks slots.
#include "control/PlayerControllerHooks.h"

HOOK_GROUP_INSTANCE(PlayerControllerHooks);
