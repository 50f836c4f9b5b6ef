// The one instance of the HudHooks slots.
#include "hud/HudHooks.h"

HOOK_GROUP_INSTANCE(HudHooks);
