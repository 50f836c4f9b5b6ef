// The one instance of the ResourcePort slots.
#include "data/ports/ResourcePort.h"

HOOK_GROUP_INSTANCE(ResourcePort);
