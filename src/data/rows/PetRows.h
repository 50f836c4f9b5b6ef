// The pet tables: pet prototypes, the upgrade step of each pet and level, the one
// evolution of each pet, and the conversion and exchange of evolution stones.
#pragma once

#include "data/rows/RowFamily.h"
#include "data/rows/ItemSourceRows.h"

// A pet prototype, the id every pet instance carries. limitTimeRanges: start and end in
// seconds of the day.
class PetPrototype : public RowRecord {
#define PETPROTOTYPE_FIELDS(F)       \
    F(Id, uint32)                    \
    F(ItemID, uint32)                \
    F(modelId, uint32)               \
    F(petType, uint32)               \
    F(petUpgradeMaxLevel, uint32)    \
    F(Durability, uint32)            \
    F(limitHeroLevel, uint32)        \
    F(limitWeekDays, list<uint32>)   \
    F(limitTimeRanges, list<uint32>) \
    F(multiAttrDuration, uint32)     \
    F(multiAttr, float64)            \
    F(isinvincible, bool)
    ROW_RECORD(PetPrototype, PETPROTOTYPE_FIELDS)
    ROW_TABLE("auto_pet_prototype", Hash, Id)
};

// What a pet has at one level and what the step to the next costs; Id = petId * 100 +
// level. upgradeNum 0: no further upgrade.
class PetUpgrade : public RowRecord {
#define PETUPGRADE_FIELDS(F)          \
    F(Id, uint32)                     \
    F(petId, uint32)                  \
    F(level, uint32)                  \
    F(otherAttrIds, list<uint32>)     \
    F(otherAttrValues, list<float64>) \
    F(upgradeItemId, uint32)          \
    F(upgradeNum, uint32)             \
    F(chargingValue, uint32)
    ROW_RECORD(PetUpgrade, PETUPGRADE_FIELDS)
    ROW_TABLE("auto_pet_upgrade", Hash, Id)
};

// The evolution of one pet prototype (Id = the prototype id).
class PetEvolution : public RowRecord {
#define PETEVOLUTION_FIELDS(F)        \
    F(Id, uint32)                     \
    F(modelId, uint32)                \
    F(otherAttrIds, list<uint32>)     \
    F(otherAttrValues, list<float64>) \
    F(consumeItemId, list<uint32>)    \
    F(consumeItemNum, list<uint32>)   \
    F(chargingValue, uint32)
    ROW_RECORD(PetEvolution, PETEVOLUTION_FIELDS)
    ROW_TABLE("auto_pet_evolution", Hash, Id)
};

// The conversion value of one evolution stone (ID = its item type id).
class EvolutionStone : public RowRecord {
#define EVOLUTIONSTONE_FIELDS(F) \
    F(ID, uint32)                \
    F(chargingValue, uint32)
    ROW_RECORD(EvolutionStone, EVOLUTIONSTONE_FIELDS)
    ROW_TABLE("auto_evolution_stone", Hash, ID)
};

// One evolution-stone exchange at the NPC: element 0 of needItem is taken, element 0 of
// getItem given.
class EvolutionStoneShop : public RowRecord {
#define EVOLUTIONSTONESHOP_FIELDS(F) \
    F(ID, uint32)                    \
    F(needItem, list<FItemInfo>)     \
    F(getItem, list<FItemInfo>)
    ROW_RECORD(EvolutionStoneShop, EVOLUTIONSTONESHOP_FIELDS)
    ROW_TABLE("auto_evolution_stone_shop", Hash, ID)
};
