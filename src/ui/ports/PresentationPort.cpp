// The one instance of the PresentationPort slots.
#include "ui/ports/PresentationPort.h"

HOOK_GROUP_INSTANCE(PresentationPort);
