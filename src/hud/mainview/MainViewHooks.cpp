// The one instance of the MainViewHooks slots.
#include "hud/mainview/MainViewHooks.h"

HOOK_GROUP_INSTANCE(MainViewHooks);
