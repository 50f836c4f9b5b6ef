// The one instance of the AppUiHooks slots.
#include "app/AppUiHooks.h"

HOOK_GROUP_INSTANCE(AppUiHooks);
