// The one instance of the SceneHooks slots.
#include "app/SceneHooks.h"

HOOK_GROUP_INSTANCE(SceneHooks);
