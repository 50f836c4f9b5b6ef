/*
 * Turns a pet's id and level into rows of the cached pet tables; the PetProp overloads pass on the
 * record's own id and level.
 */
#include "features/pets/PetTables.h"

#include <vector>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/PetRows.h"
#include "features/pets/PetProp.h"

namespace PetTables {

const PetPrototype* Prototype(uint32_t petId) { return DBMgr::Instance().tblPetPrototype->GetEntry(petId); }
const PetPrototype* Prototype(const PetProp& pet) { return Prototype(pet.Id); }

const PetUpgrade* Upgrade(uint32_t petId, uint32_t level) {
    // Pet 12 at level 3 has key 1203; the id is widened first so that the product cannot wrap at
    // 32 bits.
    return DBMgr::Instance().tblPetUpgrade->GetEntry(uint64_t{petId} * 100 + level);
}
const PetUpgrade* Upgrade(const PetProp& pet) { return Upgrade(pet.Id, pet.level); }

const PetEvolution* Evolution(uint32_t petId) { return DBMgr::Instance().tblPetEvolution->GetEntry(petId); }

std::optional<uint32_t> MaterialLevel(uint32_t level) {
    const std::vector<uint32_t> levels = DataRules::GetGlobalValueU32Vals(global_value_Id::PetUpgradeMaterialLevel);
    // With the list {1, 1, 2}, level 3 gives 2, while levels 0 and 4 give none.
    if (level < 1 || level - 1 >= levels.size()) return std::nullopt;
    return levels[level - 1];
}

} // namespace PetTables
