// The one instance of the PetPort slots.
#include "ui/ports/PetPort.h"

HOOK_GROUP_INSTANCE(PetPort);
