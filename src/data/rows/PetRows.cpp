// The reading and writing code of the records of PetRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/PetRows.h"

ROW_RECORD_INSTANCE(PetPrototype)
ROW_RECORD_INSTANCE(PetUpgrade)
ROW_RECORD_INSTANCE(PetEvolution)
ROW_RECORD_INSTANCE(EvolutionStone)
ROW_RECORD_INSTANCE(EvolutionStoneShop)
