// The one instance of the SkillGroupHooks slots.
#include "combat/input/SkillGroupHooks.h"

HOOK_GROUP_INSTANCE(SkillGroupHooks);
