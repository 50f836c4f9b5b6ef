// The reading and writing code of the records of SpiritSlotRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/SpiritSlotRows.h"

ROW_RECORD_INSTANCE(YunLingDesign)
ROW_RECORD_INSTANCE(YunLingGrowAtt)
ROW_RECORD_INSTANCE(YunLingClearAtt)
ROW_RECORD_INSTANCE(YunLingGrowProcess)
ROW_RECORD_INSTANCE(YunLingStar)
ROW_RECORD_INSTANCE(YunLingValue)
ROW_RECORD_INSTANCE(YunLingWeight)
