// The one instance of the TargetFrameHooks slots.
#include "hud/TargetFrameHooks.h"

HOOK_GROUP_INSTANCE(TargetFrameHooks);
