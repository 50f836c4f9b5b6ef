// The reading and writing code of the records of SiegeRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SiegeRows.h"

ROW_RECORD_INSTANCE(GuildWar)
ROW_RECORD_INSTANCE(GuildwarRelive)
ROW_RECORD_INSTANCE(CastleUpgrade)
ROW_RECORD_INSTANCE(UpExample)
ROW_RECORD_INSTANCE(BuildingIcon)
ROW_RECORD_INSTANCE(TerritoryPoint)
ROW_RECORD_INSTANCE(TerritoryRankAmount)
ROW_RECORD_INSTANCE(TerritoryReward)
ROW_RECORD_INSTANCE(GuildwarBuilding)
ROW_RECORD_INSTANCE(GuildrelivePos)
