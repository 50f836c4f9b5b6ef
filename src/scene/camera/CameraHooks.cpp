// The one instance of the CameraHooks slots.
#include "scene/camera/CameraHooks.h"

HOOK_GROUP_INSTANCE(CameraHooks);
