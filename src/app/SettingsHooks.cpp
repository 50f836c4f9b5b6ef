// The one instance of the SettingsHooks slots.
#include "app/SettingsHooks.h"

HOOK_GROUP_INSTANCE(SettingsHooks);
