// The one instance of the ExpPromptHooks slots.
#include "hud/prompts/ExpPromptHooks.h"

HOOK_GROUP_INSTANCE(ExpPromptHooks);
