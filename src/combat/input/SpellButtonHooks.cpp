// The one instance of the SpellButtonHooks slots.
#include "combat/input/SpellButtonHooks.h"

HOOK_GROUP_INSTANCE(SpellButtonHooks);
