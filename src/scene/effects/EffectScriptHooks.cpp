// The one instance of the EffectScriptHooks slots.
#include "scene/effects/EffectScriptHooks.h"

HOOK_GROUP_INSTANCE(EffectScriptHooks);
