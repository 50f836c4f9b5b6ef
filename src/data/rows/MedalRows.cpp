// The reading and writing code of the records of MedalRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/MedalRows.h"

ROW_RECORD_INSTANCE(XunZhangFuMo)
ROW_RECORD_INSTANCE(XunZhangAttr)
ROW_RECORD_INSTANCE(XunZhangProcess)
ROW_RECORD_INSTANCE(WuXingProcess)
ROW_RECORD_INSTANCE(WuXingJinJie)
ROW_RECORD_INSTANCE(SpiritAttributeModel)
ROW_RECORD_INSTANCE(SpiritSuit)
ROW_RECORD_INSTANCE(SpiritSuitAttr)
