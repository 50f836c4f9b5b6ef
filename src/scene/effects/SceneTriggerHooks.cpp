// The one instance of the SceneTriggerHooks slots.
#include "scene/effects/SceneTriggerHooks.h"

HOOK_GROUP_INSTANCE(SceneTriggerHooks);
