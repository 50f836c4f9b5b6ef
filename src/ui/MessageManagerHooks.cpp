// The one instance of the MessageManagerHooks slots.
#include "ui/MessageManagerHooks.h"

HOOK_GROUP_INSTANCE(MessageManagerHooks);
