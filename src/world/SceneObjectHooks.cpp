// The one instance of the SceneObjectHooks slots.
#include "world/SceneObjectHooks.h"

HOOK_GROUP_INSTANCE(SceneObjectHooks);
