// The one instance of the SpellHintHooks slots.
#include "combat/input/SpellHintHooks.h"

HOOK_GROUP_INSTANCE(SpellHintHooks);
