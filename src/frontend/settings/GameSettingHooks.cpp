// The one instance of the GameSettingHooks slots.
#include "frontend/settings/GameSettingHooks.h"

HOOK_GROUP_INSTANCE(GameSettingHooks);
