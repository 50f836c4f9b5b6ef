// The one instance of the TeamGuildPort slots.
#include "ui/ports/TeamGuildPort.h"

HOOK_GROUP_INSTANCE(TeamGuildPort);
