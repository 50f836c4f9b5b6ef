// The reading and writing code of the records of AttributeRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/AttributeRows.h"

ROW_RECORD_INSTANCE(AttrConversion)
ROW_RECORD_INSTANCE(AttrDisplay)
ROW_RECORD_INSTANCE(AttrRestraint)
ROW_RECORD_INSTANCE(FightCapacity)
