// The reading and writing code of the records of MountRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/MountRows.h"

ROW_RECORD_INSTANCE(MountPrototype)
ROW_RECORD_INSTANCE(MountSkill)
ROW_RECORD_INSTANCE(HorseQiCheng)
ROW_RECORD_INSTANCE(MaJuAttr)
ROW_RECORD_INSTANCE(MaJuWeight)
ROW_RECORD_INSTANCE(HorseGenGu)
ROW_RECORD_INSTANCE(HorseGenGuWeight)
ROW_RECORD_INSTANCE(HorseSkill)
ROW_RECORD_INSTANCE(HorseSkillHole)
