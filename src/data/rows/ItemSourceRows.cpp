// The reading and writing code of the records of ItemSourceRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ItemSourceRows.h"

ROW_RECORD_INSTANCE(jumpsource)
ROW_RECORD_INSTANCE(JumpSourceItem)
ROW_RECORD_INSTANCE(jumpsourceitem)
ROW_RECORD_INSTANCE(equipDecompose)
ROW_RECORD_INSTANCE(item_Decompose)
ROW_RECORD_INSTANCE(item_Exchange)
ROW_RECORD_INSTANCE(LotteryProps)
ROW_RECORD_INSTANCE(ReseRelevant)
ROW_RECORD_INSTANCE(ChequeMappingItem)
ROW_RECORD_INSTANCE(ItemInfo)
ROW_RECORD_INSTANCE(FItemInfo)
ROW_RECORD_INSTANCE(ChequeInfo)
