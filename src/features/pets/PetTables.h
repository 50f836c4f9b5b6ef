// The pet table look-ups every pet window makes.
#pragma once

#include <cstdint>
#include <optional>

class PetEvolution;
class PetProp;
class PetPrototype;
class PetUpgrade;

namespace PetTables {

const PetPrototype* Prototype(uint32_t petId);
const PetPrototype* Prototype(const PetProp& pet);
// The PetUpgrade row of a pet id at a level (key id x 100 + level).
const PetUpgrade* Upgrade(uint32_t petId, uint32_t level);
const PetUpgrade* Upgrade(const PetProp& pet);
const PetEvolution* Evolution(uint32_t petId);
// The level a material pet must have to level up a pet of `level` (global value 72's
// u32Vals element level - 1), none past the list.
std::optional<uint32_t> MaterialLevel(uint32_t level);

} // namespace PetTables
