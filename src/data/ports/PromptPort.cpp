// The one instance of the PromptPort slots.
#include "data/ports/PromptPort.h"

HOOK_GROUP_INSTANCE(PromptPort);
