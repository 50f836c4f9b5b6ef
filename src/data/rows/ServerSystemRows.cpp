// The reading and writing code of the records of ServerSystemRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ServerSystemRows.h"

ROW_RECORD_INSTANCE(inst_configure)
ROW_RECORD_INSTANCE(inst_instruction)
ROW_RECORD_INSTANCE(harness_changel)
