// The reading and writing code of the records of LevelRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/LevelRows.h"

ROW_RECORD_INSTANCE(PlayerAttribute)
ROW_RECORD_INSTANCE(ExpShuaiJian)
ROW_RECORD_INSTANCE(LvSummary)
ROW_RECORD_INSTANCE(WealthLv)
ROW_RECORD_INSTANCE(PlayerReborn)
ROW_RECORD_INSTANCE(PlayerTransfer)
ROW_RECORD_INSTANCE(JiaYuanJiaCheng)
