// The one instance of the GameSessionHooks slots.
#include "net/GameSessionHooks.h"

HOOK_GROUP_INSTANCE(GameSessionHooks);
