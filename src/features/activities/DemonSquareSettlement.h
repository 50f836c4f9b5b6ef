// The argument of "DemonSquareSettlementForm": the ranking in message order, each entry
// (player, name, carried value, points, reward rank).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "app/ObjGUID.h"

using DemonSquareSettlementEntry = std::tuple<ObjGUID, std::string, uint32_t, uint32_t, uint32_t>;
using DemonSquareSettlementList = std::vector<DemonSquareSettlementEntry>;

// "ranking[(guid, \"name\", value, points, rewardRank), ...]", for the window dump.
std::string DemonSquareSettlementText(const DemonSquareSettlementList& list);
