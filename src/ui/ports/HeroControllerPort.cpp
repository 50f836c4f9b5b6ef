// The one instance of the HeroControllerPort slots.
#include "ui/ports/HeroControllerPort.h"

HOOK_GROUP_INSTANCE(HeroControllerPort);
