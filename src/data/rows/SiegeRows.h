// The guild siege war and territories: war stages, battle revive rules, castle upgrades,
// castle buildings and their map icons, and the server's territory and position tables.
#pragma once

#include "data/rows/RowFamily.h"

// A stage of the siege war. stagetime: "hour:minute" of the stage's start; stage 5 is the
// battle.
class GuildWar : public RowRecord {
#define GUILDWAR_FIELDS(F) \
    F(stageid, uint32)     \
    F(weekday, uint32)     \
    F(stagetime, string)
    ROW_RECORD(GuildWar, GUILDWAR_FIELDS)
    ROW_TABLE("auto_guild_war", Hash, stageid)
};

// Reviving in the siege battle by death count (keys 1..n; the last row serves every
// further death). costtype: currency of an immediate revive.
class GuildwarRelive : public RowRecord {
#define GUILDWARRELIVE_FIELDS(F) \
    F(count, uint32)             \
    F(relivetime, uint32)        \
    F(costtype, uint32)          \
    F(costnum, uint32)
    ROW_RECORD(GuildwarRelive, GUILDWARRELIVE_FIELDS)
    ROW_TABLE("auto_guildwar_relive", Hash, count)
};

// One upgrade level of a castle gate or stone, keyed base (1000 gate, 2000 stone) +
// attribute (100 hit points, 200 defence, 300 recovery) + level.
class CastleUpgrade : public RowRecord {
#define CASTLEUPGRADE_FIELDS(F) \
    F(Id, uint32)               \
    F(type, uint32)             \
    F(attrType, uint32)         \
    F(level, uint32)            \
    F(attrId, uint32)           \
    F(attrValue, float32)       \
    F(goldNum, uint32)          \
    F(upgradeItemId, uint32)    \
    F(upgradeNum, uint32)
    ROW_RECORD(CastleUpgrade, CASTLEUPGRADE_FIELDS)
    ROW_TABLE("auto_castle_upgrade", Hash, Id)
};

// An upgradable castle building: rows 1 to 6 the gates, 7 to 10 the stones.
class UpExample : public RowRecord {
#define UPEXAMPLE_FIELDS(F) \
    F(Id, uint32)           \
    F(type, uint32)         \
    F(exampleid, uint32)
    ROW_RECORD(UpExample, UPEXAMPLE_FIELDS)
    ROW_TABLE("auto_up_example", Hash, Id)
};

// The map icon of a siege building; exampleid is the building's CreatureSpawn id.
class BuildingIcon : public RowRecord {
#define BUILDINGICON_FIELDS(F) \
    F(Id, uint32)              \
    F(exampleid, uint32)       \
    F(iconid, uint32)
    ROW_RECORD(BuildingIcon, BUILDINGICON_FIELDS)
    ROW_TABLE("auto_building_icon", Hash, Id)
};

// ---- loaded, with no reader in the client

class TerritoryPoint : public RowRecord {
#define TERRITORYPOINT_FIELDS(F) \
    F(point, uint32)             \
    F(mapid, uint32)
    ROW_RECORD(TerritoryPoint, TERRITORYPOINT_FIELDS)
    ROW_TABLE("auto_TerritoryPoint", Hash, point)
};

class TerritoryRankAmount : public RowRecord {
#define TERRITORYRANKAMOUNT_FIELDS(F) \
    F(TerritoryAmount, uint32)        \
    F(rankID, list<uint32>)           \
    F(rankMemberLimit, list<uint32>)
    ROW_RECORD(TerritoryRankAmount, TERRITORYRANKAMOUNT_FIELDS)
    ROW_TABLE("auto_TerritoryRankAmount", Hash, TerritoryAmount)
};

class TerritoryReward : public RowRecord {
#define TERRITORYREWARD_FIELDS(F) \
    F(id, uint32)                 \
    F(rankList, uint32)           \
    F(rewardType, uint32)         \
    F(integralLimit, uint32)      \
    F(propID, list<uint32>)       \
    F(propAmount, list<uint32>)   \
    F(propFlags, list<uint32>)
    ROW_RECORD(TerritoryReward, TERRITORYREWARD_FIELDS)
    ROW_TABLE("auto_TerritoryReward", Hash, id)
};

// ---- never loaded by the client

class GuildwarBuilding : public RowRecord {
#define GUILDWARBUILDING_FIELDS(F) \
    F(doorid, uint32)              \
    F(roadid, uint32)              \
    F(pos, list<float32>)
    ROW_RECORD(GuildwarBuilding, GUILDWARBUILDING_FIELDS)
    ROW_TABLE("auto_guildwar_building", Hash, doorid)
};

class GuildrelivePos : public RowRecord {
#define GUILDRELIVEPOS_FIELDS(F) \
    F(id, uint32)                \
    F(reliveposition, list<float32>)
    ROW_RECORD(GuildrelivePos, GUILDRELIVEPOS_FIELDS)
    ROW_TABLE("auto_guildrelive_pos", Hash, id)
};
