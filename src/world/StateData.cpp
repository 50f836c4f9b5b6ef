/*
 * Builds the animation state records; the short constructor delegates to the full one, which moves
 * its by-value strings into the members.
 */
#include "world/StateData.h"

#include <utility>

namespace {
constexpr float kDefaultBlendTime = 0.2f;
}

StateData::StateData(std::string prim, std::string sec, float blend, bool move, STATE_ID next)
    : primName(std::move(prim)), secName(std::move(sec)), blendTime(blend), canMove(move), nextState(next) {}

StateData::StateData(std::string prim, std::string sec, STATE_ID next)
    : StateData(std::move(prim), std::move(sec), kDefaultBlendTime, false, next) {}
