// The one instance of the CutSceneObjectHooks slots.
#include "scene/cutscene/CutSceneObjectHooks.h"

HOOK_GROUP_INSTANCE(CutSceneObjectHooks);
