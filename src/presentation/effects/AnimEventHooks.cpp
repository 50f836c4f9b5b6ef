// The one instance of the AnimEventHooks slots.
#include "presentation/effects/AnimEventHooks.h"

HOOK_GROUP_INSTANCE(AnimEventHooks);
