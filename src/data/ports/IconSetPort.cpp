// The one instance of the IconSetPort slots.
#include "data/ports/IconSetPort.h"

HOOK_GROUP_INSTANCE(IconSetPort);
