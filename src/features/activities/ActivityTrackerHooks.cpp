// The one instance of the ActivityTrackerHooks slots.
#include "features/activities/ActivityTrackerHooks.h"

HOOK_GROUP_INSTANCE(ActivityTrackerHooks);
