// The one instance of the ChatPort slots.
#include "ui/ports/ChatPort.h"

HOOK_GROUP_INSTANCE(ChatPort);
