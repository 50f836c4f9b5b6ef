// The reading and writing code of the records of WingRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/WingRows.h"

ROW_RECORD_INSTANCE(ItemWingPrototype)
ROW_RECORD_INSTANCE(WingForge)
ROW_RECORD_INSTANCE(WingForgeAtt)
ROW_RECORD_INSTANCE(WingAddition)
ROW_RECORD_INSTANCE(WingErtlAttr)
ROW_RECORD_INSTANCE(WingSynthesis)
