// The one instance of the SpellExhibitionHooks slots.
#include "combat/presentation/SpellExhibitionHooks.h"

HOOK_GROUP_INSTANCE(SpellExhibitionHooks);
