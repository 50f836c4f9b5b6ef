// The one instance of the UiHooks slots.
#include "ui/UiHooks.h"

HOOK_GROUP_INSTANCE(UiHooks);
