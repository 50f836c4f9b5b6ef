#include "world/WorldHooks.h"

WorldHooks& WorldHooks::Get() {
    static WorldHooks hooks;
    return hooks;
}

void WorldHooks::Reset() { Get() = WorldHooks{}; }
