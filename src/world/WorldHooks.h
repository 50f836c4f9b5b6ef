// The calls out of the world objects into subsystems built after them. Each later subsystem
// fills its slots when it is installed; tests fill them with recorders. An empty slot does
// nothing, and a query slot left empty gives the default named beside it.
#pragma once

struct WorldHooks {
    static WorldHooks& Get();
    // Empties every slot.
    static void Reset();
};
