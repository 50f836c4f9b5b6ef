// The one instance of the FrontendHooks slots.
#include "frontend/FrontendHooks.h"

HOOK_GROUP_INSTANCE(FrontendHooks);
