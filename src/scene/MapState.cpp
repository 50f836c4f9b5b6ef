#include "scene/MapState.h"

namespace {

std::unique_ptr<MapState>& Current() {
    static std::unique_ptr<MapState> current;
    return current;
}

} // namespace

MapState& MapState::Instance() {
    if (!Current()) Current() = std::make_unique<MapState>();
    return *Current();
}

MapState& MapState::NewInstance() {
    Current() = std::make_unique<MapState>();
    return *Current();
}
