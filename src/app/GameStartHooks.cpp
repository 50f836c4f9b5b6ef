// The one instance of the GameStartHooks slots.
#include "app/GameStartHooks.h"

HOOK_GROUP_INSTANCE(GameStartHooks);
