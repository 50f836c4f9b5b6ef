// The reading and writing code of the records of OrnamentRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/OrnamentRows.h"

ROW_RECORD_INSTANCE(ShiPinYangCheng)
ROW_RECORD_INSTANCE(ShiPinYangChengAttr)
ROW_RECORD_INSTANCE(ShiPinHunYu)
ROW_RECORD_INSTANCE(ShiPinHunYuAttr)
ROW_RECORD_INSTANCE(ShiPinHunYuSuit)
ROW_RECORD_INSTANCE(ShiPinXiLian)
ROW_RECORD_INSTANCE(ShiPinXiLianAttr)
ROW_RECORD_INSTANCE(ShiPinXiLianCost)
ROW_RECORD_INSTANCE(ShiPinXiLianQuality)
ROW_RECORD_INSTANCE(ShiPinJianDin)
ROW_RECORD_INSTANCE(ShiPinSuiPian)
