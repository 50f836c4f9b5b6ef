// The one instance of the GangPort slots.
#include "data/ports/GangPort.h"

HOOK_GROUP_INSTANCE(GangPort);
