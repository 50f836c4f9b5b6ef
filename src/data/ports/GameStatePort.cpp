// The one instance of the GameStatePort slots.
#include "data/ports/GameStatePort.h"

HOOK_GROUP_INSTANCE(GameStatePort);
