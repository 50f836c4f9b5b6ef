// The reading and writing code of the records of SystemRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SystemRows.h"

ROW_RECORD_INSTANCE(Configure)
ROW_RECORD_INSTANCE(GlobalValue)
ROW_RECORD_INSTANCE(functionlock)
ROW_RECORD_INSTANCE(GameTime)
ROW_RECORD_INSTANCE(randomname)
ROW_RECORD_INSTANCE(keywordfilter)
