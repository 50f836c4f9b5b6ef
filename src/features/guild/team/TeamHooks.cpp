// The one instance of the TeamHooks slots.
#include "features/guild/team/TeamHooks.h"

HOOK_GROUP_INSTANCE(TeamHooks);
