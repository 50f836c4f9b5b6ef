// The one instance of the AudioHooks slots.
#include "app/AudioHooks.h"

HOOK_GROUP_INSTANCE(AudioHooks);
