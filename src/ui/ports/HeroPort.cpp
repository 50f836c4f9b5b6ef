// The one instance of the HeroPort slots.
#include "ui/ports/HeroPort.h"

HOOK_GROUP_INSTANCE(HeroPort);
