// The reading and writing code of the records of BossFortressRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/BossFortressRows.h"

ROW_RECORD_INSTANCE(WolfFortressExp)
ROW_RECORD_INSTANCE(boss_treasure)
ROW_RECORD_INSTANCE(ImperialFortressActivity)
ROW_RECORD_INSTANCE(GoldenBoss)
ROW_RECORD_INSTANCE(GoldenbossTime)
ROW_RECORD_INSTANCE(EliteMonster)
ROW_RECORD_INSTANCE(DrevanInvasion)
ROW_RECORD_INSTANCE(ImperialFortressMonster)
ROW_RECORD_INSTANCE(WolfFortressPos)
ROW_RECORD_INSTANCE(WolfFortressWave)
ROW_RECORD_INSTANCE(WolfIntegral)
ROW_RECORD_INSTANCE(Energy_Storage)
