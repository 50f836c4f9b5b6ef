#include "scene/MapState.h"

#include <memory>

namespace {
std::unique_ptr<MapState> gMapState;
} // namespace

MapState& MapState::Instance() {
    if (!gMapState) NewInstance();
    return *gMapState;
}

void MapState::NewInstance() {
    gMapState = std::make_unique<MapState>();
}

bool MapState::IsFgSpellCasting(bool isIncludeChant) const {
    if (mSpellSNCasting != 0) return true;
    if (mSpellInstGuidCasting == 0) return false;
    // The stage is compared as a signed value, as the stage messages carry it.
    const int32_t stage = static_cast<int32_t>(mSpellStageCasting);
    if (stage < static_cast<int32_t>(SpellStageType::Channel)) return isIncludeChant;
    return stage < static_cast<int32_t>(SpellStageType::Cleanup);
}
