// The units near the hero that its target buttons go through.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"

class LocatableController;
class UnitController;

using TargetList = std::vector<plaf::Ref<UnitController>>;

// Every live, non-neutral creature that passes the filter and, in a PK mode above 1, every
// other player outside the hero's team that passes it (in mode 2 also outside its guild).
TargetList GetNearTargetListController(const std::function<bool(const LocatableController&)>& filter, int32_t pkMode);

// Takes the next target from the list: the first live player, else the nearest live unit
// to `from` (the first of equal distances); dead units are skipped. The list is ordered
// players first; a unit gone since the list was made empties it. Null when none is left.
UnitController* TakeNextTarget(TargetList& list, const plaf::Vector3& from);
