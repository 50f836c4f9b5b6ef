// The reading and writing code of the records of ItemRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ItemRows.h"

ROW_RECORD_INSTANCE(ItemPrototype::Flags)
ROW_RECORD_INSTANCE(ItemPrototype)
