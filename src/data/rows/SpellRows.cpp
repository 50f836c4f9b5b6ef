// The reading and writing code of the records of SpellRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SpellRows.h"

ROW_RECORD_INSTANCE(SpellInfo::Flags)
ROW_RECORD_INSTANCE(SpellInfo)
ROW_RECORD_INSTANCE(SpellLevelInfo)
ROW_RECORD_INSTANCE(SpellLevelEffectInfo::Flags)
ROW_RECORD_INSTANCE(SpellLevelEffectInfo)
ROW_RECORD_INSTANCE(SpellMissileInfo::Missile)
ROW_RECORD_INSTANCE(SpellMissileInfo::StageMissile)
ROW_RECORD_INSTANCE(SpellMissileInfo)
ROW_RECORD_INSTANCE(Spell_Cast)
ROW_RECORD_INSTANCE(Spell_Learn)
ROW_RECORD_INSTANCE(Spell_Trigger)
ROW_RECORD_INSTANCE(Spell_Affect)
ROW_RECORD_INSTANCE(RobotSkill_Learn)
