// The codes that a unit's typed reads return.
#pragma once

#include <cstdint>

#include "data/rows/AttributeEnums.h"

enum class CharCampType : int32_t { None = 0, Doprian = 1, Barnett = 2 };

enum class MoveMode : int32_t { MoveByNone = 0, MoveByWalk = 1, MoveByRun = 2 };

enum class ArenaTeamSide : int32_t { teamInvalid = -1, teamRed = 0, teamBlue = 1 };

// PlayerGender: data/rows/AttributeEnums.h.
