// The one instance of the FrameHooks slots.
#include "app/FrameHooks.h"

HOOK_GROUP_INSTANCE(FrameHooks);
