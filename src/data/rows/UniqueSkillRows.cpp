// The reading and writing code of the records of UniqueSkillRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/UniqueSkillRows.h"

ROW_RECORD_INSTANCE(JueXueDesign)
ROW_RECORD_INSTANCE(JueXueWeight)
ROW_RECORD_INSTANCE(JuexueXiuWei)
ROW_RECORD_INSTANCE(XiuLianZhuLimit)
ROW_RECORD_INSTANCE(SkillExp)
ROW_RECORD_INSTANCE(WuXingJueSkillExp)
