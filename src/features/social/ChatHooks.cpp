// The one instance of the ChatHooks slots.
#include "features/social/ChatHooks.h"

HOOK_GROUP_INSTANCE(ChatHooks);
