// The one instance of the HeroQuestHooks slots.
#include "world/HeroQuestHooks.h"

HOOK_GROUP_INSTANCE(HeroQuestHooks);
