// The one instance of the MainLayerPort slots.
#include "data/ports/MainLayerPort.h"

HOOK_GROUP_INSTANCE(MainLayerPort);
