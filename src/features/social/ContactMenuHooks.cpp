// The one instance of the ContactMenuHooks slots.
#include "features/social/ContactMenuHooks.h"

HOOK_GROUP_INSTANCE(ContactMenuHooks);
