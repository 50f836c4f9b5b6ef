// The reading and writing code of the records of EquipSoulRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/EquipSoulRows.h"

ROW_RECORD_INSTANCE(QiHunAtt)
ROW_RECORD_INSTANCE(QiHunCompose)
ROW_RECORD_INSTANCE(QiHunRecast)
ROW_RECORD_INSTANCE(QiHunSuitAttr)
ROW_RECORD_INSTANCE(ShenWuEquipDuiHuan)
ROW_RECORD_INSTANCE(ShenWuEquipJinCui)
ROW_RECORD_INSTANCE(ShenWuEquipStrength)
ROW_RECORD_INSTANCE(ShenWuEquipSuit)
ROW_RECORD_INSTANCE(LianHuaValue)
ROW_RECORD_INSTANCE(AmuletForgeAtt)
