// The one instance of the SceneStreamingHooks slots.
#include "scene/streaming/SceneStreamingHooks.h"

HOOK_GROUP_INSTANCE(SceneStreamingHooks);
