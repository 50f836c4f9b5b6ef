// The world bosses and the fortress events: treasure bosses, the golden boss, elite
// monsters, the Drevan invasion, the Imperial Fortress, the Wolf Fortress and the energy
// storage. Positions are lists of float32 coordinates.
#pragma once

#include "data/rows/RowFamily.h"

// A grade of the Wolf Fortress by kill points: KillPoint holds the lowest and the highest
// points of the grade, both inclusive.
class WolfFortressExp : public RowRecord {
// The list hands each name and type to the macro F in the order written here, so whatever
// ROW_RECORD generates per field follows that order, and moving a line is more than a cosmetic
// change. A #define ignores class scope, so the macro carries the record's name to stay distinct
// from the other lists.
#define WOLFFORTRESSEXP_FIELDS(F)  \
    F(Score, uint32)               \
    F(KillPoint, list<uint32>)     \
    F(ExpValue, uint32)
    // Score is the key, not the points, so finding the grade for a kill total means comparing it
    // with the KillPoint of the rows. With a KillPoint of 100 and 199, both 100 and 199 belong to
    // the grade and 200 does not.
    ROW_RECORD(WolfFortressExp, WOLFFORTRESSEXP_FIELDS)
    ROW_TABLE("auto_wolffortress_exp", Hash, Score)
};

// ---- loaded, with no reader in the client

class boss_treasure : public RowRecord {
// ID is the key and creatureID an ordinary field, so several rows can name the same creature.
#define BOSS_TREASURE_FIELDS(F)           \
    F(ID, uint32)                         \
    F(creatureID, uint32)                 \
    F(iconId, uint32)                     \
    F(bossType, uint32)                   \
    F(bossSubType, uint32)                \
    F(requireLevelMin, uint32)            \
    F(requireLevelMax, uint32)            \
    F(lifeTime, uint32)                   \
    F(serverTime, uint32)                 \
    F(refreshTimes, list<uint32>)         \
    F(refreshPlaces, list<uint32>)        \
    F(isTeamLooter, bool)                 \
    F(looterRadius, float32)              \
    F(extraRewardBox, uint32)             \
    F(rewardBoxs, list<uint32>)           \
    F(baseRewardBox, uint32)              \
    F(rewardExhibits, list<uint32>)       \
    F(displaySize, uint32)
    ROW_RECORD(boss_treasure, BOSS_TREASURE_FIELDS)
    ROW_TABLE("auto_boss_treasure", Hash, ID)
};

// Keyed by Week, so a week value identifies one row and cannot carry two activities side by side.
class ImperialFortressActivity : public RowRecord {
#define IMPERIALFORTRESSACTIVITY_FIELDS(F)  \
    F(Week, uint32)                         \
    F(MapID, uint32)                        \
    F(BonusExperience, float32)             \
    F(ContributionPoint, list<uint32>)      \
    F(RewardItems, list<uint32>)            \
    F(Consumption, uint32)                  \
    F(NumberOfDaily, uint32)                \
    F(StandbyTime, uint32)                  \
    F(DurationTime, uint32)                 \
    F(EventuallyBOOS, uint32)
    ROW_RECORD(ImperialFortressActivity, IMPERIALFORTRESSACTIVITY_FIELDS)
    ROW_TABLE("auto_imperialfortress_activity", Hash, Week)
};

// ---- never loaded by the client

class GoldenBoss : public RowRecord {
// The main boss is a single bossid, the lesser ones a list, yet both counts, bossnumber and
// littlebossnumber, are lists.
#define GOLDENBOSS_FIELDS(F)              \
    F(id, uint32)                         \
    F(bossid, uint32)                     \
    F(littlebossid, list<uint32>)         \
    F(bossnumber, list<uint32>)           \
    F(littlebossnumber, list<uint32>)     \
    F(bossmapid, uint32)                  \
    F(type, uint32)                       \
    F(subType, uint32)                    \
    F(defaultPoint, list<float32>)
    ROW_RECORD(GoldenBoss, GOLDENBOSS_FIELDS)
    ROW_TABLE("auto_golden_boss", Hash, id)
};

// A table apart from GoldenBoss with an id of its own; starttime is text and has to be parsed
// before it can be combined with the integer actvtTotalTime.
class GoldenbossTime : public RowRecord {
#define GOLDENBOSSTIME_FIELDS(F) \
    F(id, uint32)                \
    F(starttime, string)         \
    F(actvtTotalTime, uint32)    \
    F(type, uint32)
    ROW_RECORD(GoldenbossTime, GOLDENBOSSTIME_FIELDS)
    ROW_TABLE("auto_goldenboss_time", Hash, id)
};

class EliteMonster : public RowRecord {
// The shape is the reverse of GoldenBoss: here bossnumber is one value and bossmapid a list, so
// code for one record does not carry over to the other.
#define ELITEMONSTER_FIELDS(F)       \
    F(bossid, uint32)                \
    F(bossnumber, uint32)            \
    F(bossmapid, list<uint32>)       \
    F(relivetime, uint32)            \
    F(defaultpos, list<float32>)
    ROW_RECORD(EliteMonster, ELITEMONSTER_FIELDS)
    ROW_TABLE("auto_elite_monster", Hash, bossid)
};

class DrevanInvasion : public RowRecord {
// The range is an integer while the centre is float32, so a distance test between them mixes the
// two types.
#define DREVANINVASION_FIELDS(F)     \
    F(id, uint32)                    \
    F(bossid, list<uint32>)          \
    F(centerpoint, list<float32>)    \
    F(range, uint32)
    ROW_RECORD(DrevanInvasion, DREVANINVASION_FIELDS)
    ROW_TABLE("auto_drevan_invasion", Hash, id)
};

class ImperialFortressMonster : public RowRecord {
// SettlementExperience is 64 bits wide, unlike Experience; held in a uint32, a value of 4294967296
// would become 0.
#define IMPERIALFORTRESSMONSTER_FIELDS(F)  \
    F(ID, uint32)                          \
    F(MonsterLevel, uint32)                \
    F(MultiplicationID, list<uint32>)      \
    F(Magnification, list<uint32>)         \
    F(Experience, uint32)                  \
    F(DropGold, uint32)                    \
    F(SettlementExperience, uint64)
    ROW_RECORD(ImperialFortressMonster, IMPERIALFORTRESSMONSTER_FIELDS)
    ROW_TABLE("auto_imperialfortress_monster", Hash, ID)
};

class WolfFortressPos : public RowRecord {
#define WOLFFORTRESSPOS_FIELDS(F)        \
    F(WolfFortressPosID, uint32)         \
    F(WolfPosition, list<float32>)       \
    F(AltarId, list<uint32>)             \
    F(BossPosition, list<float32>)
    ROW_RECORD(WolfFortressPos, WOLFFORTRESSPOS_FIELDS)
    ROW_TABLE("auto_wolffortress_pos", Hash, WolfFortressPosID)
};

class WolfFortressWave : public RowRecord {
// MonsterId, MonsterNumber and MonsterLevel are separate lists, and the record does not tie their
// lengths together. Code that pairs them by index must check each size.
#define WOLFFORTRESSWAVE_FIELDS(F)       \
    F(Id, uint32)                        \
    F(MonsterId, list<uint32>)           \
    F(MonsterNumber, list<uint32>)       \
    F(RefreshInterval, uint32)           \
    F(RefreshPos, list<float32>)         \
    F(MonsterLevel, list<uint32>)
    ROW_RECORD(WolfFortressWave, WOLFFORTRESSWAVE_FIELDS)
    ROW_TABLE("auto_wolffortress_wave", Hash, Id)
};

class WolfIntegral : public RowRecord {
// MonsterId is a single value and the key here, whereas WolfFortressWave has a list under the same
// name. Boss is a uint32, not a bool.
#define WOLFINTEGRAL_FIELDS(F)  \
    F(MonsterId, uint32)        \
    F(MonsterIntegral, uint32)  \
    F(Boss, uint32)
    ROW_RECORD(WolfIntegral, WOLFINTEGRAL_FIELDS)
    ROW_TABLE("auto_wolf_integral", Hash, MonsterId)
};

class Energy_Storage : public RowRecord {
#define ENERGY_STORAGE_FIELDS(F)      \
    F(id, uint32)                     \
    F(startChargeTime_ani, uint32)    \
    F(startChargeTime_eff, uint32)
    // Adding a record like this one also takes a ROW_RECORD_INSTANCE line in BossFortressRows.cpp,
    // where its reading and writing code is emitted.
    ROW_RECORD(Energy_Storage, ENERGY_STORAGE_FIELDS)
    ROW_TABLE("auto_energy_storage", Hash, id)
};
