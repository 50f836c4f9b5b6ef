// The calls out of the world objects into subsystems built after them. Each later subsystem
// fills its slots when it is installed; tests fill them with recorders. An empty slot does
// nothing, and a query slot left empty gives the default named beside it.
#pragma once

#include "platform/HookSlot.h"

struct WorldHooks : plaf::HookGroupOf<WorldHooks> {
    WorldHooks() : HookGroupOf("WorldHooks") {}
};
