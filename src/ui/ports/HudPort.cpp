// The one instance of the HudPort slots.
#include "ui/ports/HudPort.h"

HOOK_GROUP_INSTANCE(HudPort);
