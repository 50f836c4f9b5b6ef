// The one instance of the MainWindowNeighbours slots.
#include "hud/main/MainWindowNeighbours.h"

HOOK_GROUP_INSTANCE(MainWindowNeighbours);
