// The reading and writing code of the records of GemRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/GemRows.h"

ROW_RECORD_INSTANCE(HoleDesign)
ROW_RECORD_INSTANCE(HoleAtt)
ROW_RECORD_INSTANCE(HoleCost)
ROW_RECORD_INSTANCE(HoleSuit)
ROW_RECORD_INSTANCE(FluorescenceLuckyAtt)
ROW_RECORD_INSTANCE(FluorescentGemAtt)
ROW_RECORD_INSTANCE(FluorescentGemEnhancement)
ROW_RECORD_INSTANCE(FluorescentGemSynthesis)
ROW_RECORD_INSTANCE(FluorescenceCombinationAtt)
ROW_RECORD_INSTANCE(GemProcess)
ROW_RECORD_INSTANCE(GemstoneSynthesis)
ROW_RECORD_INSTANCE(HeCheng)
ROW_RECORD_INSTANCE(HeChengNew)
ROW_RECORD_INSTANCE(SyntheticProps)
ROW_RECORD_INSTANCE(InlaidTreasureEquip)
