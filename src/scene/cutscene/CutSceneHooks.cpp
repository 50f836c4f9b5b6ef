// The one instance of the CutSceneHooks slots.
#include "scene/cutscene/CutSceneHooks.h"

HOOK_GROUP_INSTANCE(CutSceneHooks);
