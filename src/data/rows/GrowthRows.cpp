// The reading and writing code of the records of GrowthRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/GrowthRows.h"

ROW_RECORD_INSTANCE(EquipForge)
ROW_RECORD_INSTANCE(EquipForgeAtt)
ROW_RECORD_INSTANCE(EquipForgeSfx)
ROW_RECORD_INSTANCE(EquipAddition)
ROW_RECORD_INSTANCE(EquipRegenerate)
ROW_RECORD_INSTANCE(EquipStrenAtt)
ROW_RECORD_INSTANCE(EquipStrenCost)
ROW_RECORD_INSTANCE(EquipUpgrade)
ROW_RECORD_INSTANCE(EquipZhenFa)
ROW_RECORD_INSTANCE(StrenValue)
ROW_RECORD_INSTANCE(StoneValue)
ROW_RECORD_INSTANCE(UpgradeValue)
ROW_RECORD_INSTANCE(StarValue)
ROW_RECORD_INSTANCE(ExcellentEquipSyn)
ROW_RECORD_INSTANCE(ErtlAttr)
