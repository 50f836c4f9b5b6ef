// The reading and writing code of the records of NpcFunctionRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/NpcFunctionRows.h"

ROW_RECORD_INSTANCE(npc_function)
ROW_RECORD_INSTANCE(npc_function_branch)
ROW_RECORD_INSTANCE(NpcTraveller)
ROW_RECORD_INSTANCE(ProductionMake)
ROW_RECORD_INSTANCE(ProductionSkills)
ROW_RECORD_INSTANCE(ExamQuestionBank)
ROW_RECORD_INSTANCE(ExamRankAward)
ROW_RECORD_INSTANCE(LowBookExp)
