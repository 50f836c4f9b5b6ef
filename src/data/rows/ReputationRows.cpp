// The reading and writing code of the records of ReputationRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ReputationRows.h"

ROW_RECORD_INSTANCE(ReputAttDesign)
ROW_RECORD_INSTANCE(ReputAtt)
ROW_RECORD_INSTANCE(ReputCost)
ROW_RECORD_INSTANCE(Reputation_Lvl)
ROW_RECORD_INSTANCE(Reputation_Show_Tips)
ROW_RECORD_INSTANCE(Reputation_prototype)
ROW_RECORD_INSTANCE(ChengHaoDesign)
ROW_RECORD_INSTANCE(Attr_Title)
