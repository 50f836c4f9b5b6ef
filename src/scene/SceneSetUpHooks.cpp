// The one instance of the SceneSetUpHooks slots.
#include "scene/SceneSetUpHooks.h"

HOOK_GROUP_INSTANCE(SceneSetUpHooks);
