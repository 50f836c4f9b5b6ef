#include "scene/MapState.h"

#include <memory>

namespace {
std::unique_ptr<MapState> gInstance;
int gMade = 0;
} // namespace

MapState& MapState::Instance() {
    if (!gInstance) NewInstance();
    return *gInstance;
}

void MapState::NewInstance() {
    gInstance = std::make_unique<MapState>();
    ++gMade;
}

int MapState::InstancesMade() { return gMade; }
