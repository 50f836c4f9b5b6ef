// Guilds and alliances: the guild and member records of the guild replies, the server's
// own records (never read by the client) and the guild feature tables.
#pragma once

#include "data/rows/RowFamily.h"

// ---- records of the guild replies, read in place with LoadFromBuffer

// One guild. socialRelations: guild id -> relation (1 or less an ally, else an enemy);
// flag: one palette index per emblem cell.
class GuildInformation : public RowRecord {
// The angle brackets do not shield the comma in map<uint32, uint8>, so the preprocessor hands F
// three arguments for socialRelations and two for the other fields; a macro passed as F has to
// take the type as a variadic tail. In that map 0 and 1 are allies and 2 to 255 enemies, so a
// lookup that defaults an absent guild to 0 would turn a stranger into an ally.
#define GUILDINFORMATION_FIELDS(F)             \
    F(Id, uint32)                              \
    F(name, string)                            \
    F(notice, string)                          \
    F(slogan, string)                          \
    F(flag, bytes)                             \
    F(createTime, int64)                       \
    F(fundPool, int64)                         \
    F(autoJoinEnable, bool)                    \
    F(socialRelations, map<uint32, uint8>)     \
    F(goldCount, uint64)
    // fundPool is signed and goldCount unsigned, both 64 bits wide. Comparing them directly
    // converts fundPool to unsigned, so a fundPool of -1 would count as the largest possible
    // amount.
    ROW_RECORD(GuildInformation, GUILDINFORMATION_FIELDS)
    ROW_TABLE("guild", Hash, Id)
};

// The guild part of one member. guildTitle: 0 master, 1 deputy, 3 new member, any other
// value a regular member.
class GuildMember : public RowRecord {
// guildTitle is not a ranking: 2 and 4 are both regular members while 3 between them is a new one,
// so test for exact values and not with less-than. The type is signed, and a negative value also
// falls to the regular member.
#define GUILDMEMBER_FIELDS(F) \
    F(playerId, uint32)       \
    F(guildId, uint32)        \
    F(guildTitle, int8)       \
    F(joinTime, int64)
    ROW_RECORD(GuildMember, GUILDMEMBER_FIELDS)
    ROW_TABLE("guild_member", Hash, playerId)
};

// ---- server records; never loaded nor decoded by the client

class GuildApply : public RowRecord {
#define GUILDAPPLY_FIELDS(F) \
    F(playerId, uint32)      \
    F(guildId, uint32)       \
    F(applyTime, int64)
    // The table names no key column, unlike guild_member with its playerId. A row pairs a player
    // with a guild, so finding one application means matching both fields.
    ROW_RECORD(GuildApply, GUILDAPPLY_FIELDS)
    ROW_PLAIN_TABLE("guild_apply")
};

// Keyed by its own Id and not by player, so several rows can share a playerId. number is signed;
// copied to an unsigned type, -5 would become a huge amount.
class GuildUseInfo : public RowRecord {
#define GUILDUSEINFO_FIELDS(F) \
    F(Id, uint32)              \
    F(playerId, uint32)        \
    F(category, int8)          \
    F(flowType, uint32)        \
    F(number, int64)           \
    F(createTime, int64)
    ROW_RECORD(GuildUseInfo, GUILDUSEINFO_FIELDS)
    ROW_TABLE("guild_use_info", Hash, Id)
};

// Shares Id, name, notice, slogan, createTime and fundPool with GuildInformation, but not the
// emblem: flagIndex and totemIndex are plain numbers, where a guild's flag holds a palette index
// per cell. Code that draws one emblem cannot take the other's data.
class AllianceInformation : public RowRecord {
#define ALLIANCEINFORMATION_FIELDS(F) \
    F(Id, uint32)                     \
    F(name, string)                   \
    F(notice, string)                 \
    F(slogan, string)                 \
    F(flagIndex, uint32)              \
    F(totemIndex, uint32)             \
    F(createTime, int64)              \
    F(fundPool, int64)                \
    F(level, uint32)
    ROW_RECORD(AllianceInformation, ALLIANCEINFORMATION_FIELDS)
    ROW_TABLE("alliance", Hash, Id)
};

// The member here is a guild, not a player, hence the guildId key. A player's alliance takes two
// steps: playerId to guildId through GuildMember, then guildId to allianceId through this record.
class AllianceMember : public RowRecord {
#define ALLIANCEMEMBER_FIELDS(F) \
    F(guildId, uint32)           \
    F(allianceId, uint32)        \
    F(joinTime, int64)
    ROW_RECORD(AllianceMember, ALLIANCEMEMBER_FIELDS)
    ROW_TABLE("alliance_member", Hash, guildId)
};

// The same shape as GuildApply one level up, with a guild in the player's place. It has no key
// column either, so a row is found by matching guildId and allianceId.
class AllianceApply : public RowRecord {
#define ALLIANCEAPPLY_FIELDS(F) \
    F(guildId, uint32)          \
    F(allianceId, uint32)       \
    F(applyTime, int64)
    ROW_RECORD(AllianceApply, ALLIANCEAPPLY_FIELDS)
    ROW_PLAIN_TABLE("alliance_apply")
};

// Keyed by player, where AllianceMember is keyed by guild. guildId and allianceId repeat what
// GuildMember and AllianceMember hold, so a change of guild or alliance touches this record too.
class AlliancePost : public RowRecord {
#define ALLIANCEPOST_FIELDS(F) \
    F(playerId, uint32)        \
    F(guildId, uint32)         \
    F(allianceId, uint32)      \
    F(allianceTitle, int8)
    ROW_RECORD(AlliancePost, ALLIANCEPOST_FIELDS)
    ROW_TABLE("alliance_post", Hash, playerId)
};

// Guild data by guild level.
class GangBaseData : public RowRecord {
// The key is the exact level, with no search between rows. GuildInformation has no level field, so
// the level has to come from another source than the guild record.
#define GANGBASEDATA_FIELDS(F)          \
    F(GangLV, uint32)                   \
    F(GangBuildGold, uint32)            \
    F(GangFamilyNum, uint32)            \
    F(GangPositionLimit, list<uint32>)
    ROW_RECORD(GangBaseData, GANGBASEDATA_FIELDS)
    ROW_TABLE("auto_GangBaseData", Hash, GangLV)
};

// ---- guild feature tables

// A salary activity of the guild.
class GuildSalary : public RowRecord {
// Several rows can share a Type, since only Id is the key. Args is a single number despite its
// plural name.
#define GUILDSALARY_FIELDS(F) \
    F(Id, uint32)             \
    F(Type, uint32)           \
    F(Times, uint32)          \
    F(Salary, uint32)         \
    F(TotalSalary, uint32)    \
    F(Args, uint32)
    ROW_RECORD(GuildSalary, GUILDSALARY_FIELDS)
    ROW_TABLE("auto_GuildSalary", Hash, Id)
};

// A salary level: its threshold and the shares of a regular member and of the master.
class GuildSalaryEx : public RowRecord {
// The key is the Salary threshold, not Lv. With thresholds 100 and 300, a salary of 250 equals
// neither key, so an exact lookup finds nothing and the ordered rows have to be searched; reading
// a known Lv means walking the table.
#define GUILDSALARYEX_FIELDS(F) \
    F(Salary, uint32)           \
    F(Lv, uint32)               \
    F(PtPercent, float32)       \
    F(ZzPercent, float32)
    ROW_RECORD(GuildSalaryEx, GUILDSALARYEX_FIELDS)
    ROW_TABLE("auto_GuildSalaryEx", Sort, Salary)
};

// BuildingType and BuildingLvl are ordinary columns beside the ID key, so a caller that has only
// type and level must match both. PreconditionsBuilding and PreconditionsLvl form one condition
// and are read together.
class GuildBuilding : public RowRecord {
#define GUILDBUILDING_FIELDS(F)          \
    F(ID, uint32)                        \
    F(BuildingPicture, uint32)           \
    F(BuildingType, uint32)              \
    F(BuildingLvl, uint32)               \
    F(PreconditionsBuilding, uint32)     \
    F(PreconditionsLvl, uint32)          \
    F(PreconditionsCost, uint32)         \
    F(ConstructionTime, uint32)          \
    F(Param1, uint32)                    \
    F(Param2, uint32)                    \
    F(VParams, list<uint32>)             \
    F(BuildingLvlParams, list<uint32>)
    ROW_RECORD(GuildBuilding, GUILDBUILDING_FIELDS)
    ROW_TABLE("auto_GuildBuilding", Hash, ID)
};

class GuildCangKu : public RowRecord {
#define GUILDCANGKU_FIELDS(F) \
    F(Id, uint32)             \
    F(Type, uint32)           \
    F(Lv, uint32)             \
    F(Num, uint32)
    ROW_RECORD(GuildCangKu, GUILDCANGKU_FIELDS)
    ROW_TABLE("auto_GuildCangKu", Sort, Id)
};

// Weight, ForgeAward, ForgeAwardNum and ForgeAwardFlags run in parallel, one index per possible
// award. Weights are relative: with 10, 30 and 60 the second award has 30 chances in 100, and
// adding a fourth of weight 100 lowers that to 30 in 200. A new award needs an entry in each of
// the four lists.
class GuildForge : public RowRecord {
#define GUILDFORGE_FIELDS(F)           \
    F(id, uint32)                      \
    F(ForgePhase, uint32)              \
    F(ForgeAttachType, uint32)         \
    F(ForgeCostType, uint32)           \
    F(ForgeCostValue, uint32)          \
    F(Weight, list<uint32>)            \
    F(ForgeAward, list<uint32>)        \
    F(ForgeAwardNum, list<uint32>)     \
    F(ForgeAwardFlags, list<uint32>)   \
    F(ForgeFloorsTimes, uint32)
    ROW_RECORD(GuildForge, GUILDFORGE_FIELDS)
    ROW_TABLE("auto_GuildForge", Hash, id)
};

// Two separate award groups, Single and Other, each of three parallel lists for type, number and
// flags. An index is valid only within its own group, as the groups may differ in length.
class GuildFreight : public RowRecord {
#define GUILDFREIGHT_FIELDS(F)              \
    F(Id, uint32)                           \
    F(Freight_Item_Type, uint32)            \
    F(Item_ID, uint32)                      \
    F(Item_Num, uint32)                     \
    F(Single_Award_Type, list<uint32>)      \
    F(Single_Award_Num, list<uint32>)       \
    F(Single_Award_Flags, list<uint32>)     \
    F(Other_Award_Type, list<uint32>)       \
    F(Other_Award_Num, list<uint32>)        \
    F(Other_Award_Flags, list<uint32>)
    ROW_RECORD(GuildFreight, GUILDFREIGHT_FIELDS)
    ROW_TABLE("auto_GuildFreight", Hash, Id)
};

// The GuoZi lists pair id with number, the ZhongZi lists add flags, and the reward is one item in
// plain fields. weight is a single number, so it weighs this row against other rows and not the
// entries of a list.
class GuildPlantOrder : public RowRecord {
#define GUILDPLANTORDER_FIELDS(F)          \
    F(Id, uint32)                          \
    F(Type, uint32)                        \
    F(weight, uint32)                      \
    F(GuoZiItemid, list<uint32>)           \
    F(GuoZiItemNum, list<uint32>)          \
    F(ZhongZiItemid, list<uint32>)         \
    F(ZhongZiItemNum, list<uint32>)        \
    F(ZhongZiItemFlags, list<uint32>)      \
    F(rewardItemID, uint32)                \
    F(rewardItemNum, uint32)               \
    F(rewardItemFlags, uint32)
    ROW_RECORD(GuildPlantOrder, GUILDPLANTORDER_FIELDS)
    ROW_TABLE("auto_GuildPlantOrder", Sort, Id)
};

// The seedling and growth stages have one prototype each, the mature stage a weighted list. An
// index picked by stageMaturePrototypeWeight selects both the prototype and its
// stageMatureincreaseProduction, so the three lists must stay equally long. perGetOther and
// perGetOtherWeight are a second, independent pair.
class GuildPlantSeed : public RowRecord {
#define GUILDPLANTSEED_FIELDS(F)                       \
    F(itemID, uint32)                                  \
    F(stageSeedlingPrototype, uint32)                  \
    F(timeSeedling, uint32)                            \
    F(stageGrowthPrototype, uint32)                    \
    F(timeGrowth, uint32)                              \
    F(stageMaturePrototype, list<uint32>)              \
    F(stageMaturePrototypeWeight, list<uint32>)        \
    F(stageMatureincreaseProduction, list<uint32>)     \
    F(timeMature, uint32)                              \
    F(Type, uint32)                                    \
    F(fruitItem, uint32)                               \
    F(Grade, uint32)                                   \
    F(Exp, uint32)                                     \
    F(maxAwardCount, uint32)                           \
    F(maxGetOther, uint32)                             \
    F(perGetOther, list<uint32>)                       \
    F(perGetOtherWeight, list<uint32>)                 \
    F(weather, list<uint32>)
    ROW_RECORD(GuildPlantSeed, GUILDPLANTSEED_FIELDS)
    ROW_TABLE("auto_GuildPlantSeed", Hash, itemID)
};

// Keyed by id, so one itemID can appear in several exchanges. Each item id goes with its own
// number: itemID with itemUseNum, itemConvertibilityID with itemConvertibilityNum.
class GuildPlantExchange : public RowRecord {
#define GUILDPLANTEXCHANGE_FIELDS(F)  \
    F(id, uint32)                     \
    F(itemID, uint32)                 \
    F(itemUseNum, uint32)             \
    F(plantType, uint32)              \
    F(everydayExchangeNum, uint32)    \
    F(itemConvertibilityID, uint32)   \
    F(itemConvertibilityNum, uint32)
    ROW_RECORD(GuildPlantExchange, GUILDPLANTEXCHANGE_FIELDS)
    ROW_TABLE("auto_GuildPlantExchange", Hash, id)
};

// Guild skill level by experience.
class GuildSkillLv : public RowRecord {
// Experience is the key and Level the result. With keys 100 and 300, an experience of 250 equals
// neither, so the level comes from a search in the ordered rows and not from an exact lookup.
#define GUILDSKILLLV_FIELDS(F) \
    F(Exp, uint32)             \
    F(Level, uint32)
    ROW_RECORD(GuildSkillLv, GUILDSKILLLV_FIELDS)
    ROW_TABLE("auto_GuildSkillLv", Sort, Exp)
};
