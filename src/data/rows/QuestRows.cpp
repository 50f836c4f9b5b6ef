// The reading and writing code of the records of QuestRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/QuestRows.h"

ROW_RECORD_INSTANCE(QuestObjInst)
ROW_RECORD_INSTANCE(QuestCondition)
ROW_RECORD_INSTANCE(QuestItem)
ROW_RECORD_INSTANCE(QuestItemInit)
ROW_RECORD_INSTANCE(QuestItemReq)
ROW_RECORD_INSTANCE(QuestItemReward)
ROW_RECORD_INSTANCE(QuestCheque)
ROW_RECORD_INSTANCE(QuestChequeInit)
ROW_RECORD_INSTANCE(QuestChequeReq)
ROW_RECORD_INSTANCE(QuestChequeReward)
ROW_RECORD_INSTANCE(QuestScript)
ROW_RECORD_INSTANCE(QuestQuestionReq)
ROW_RECORD_INSTANCE(QuestPrototype::Flags)
ROW_RECORD_INSTANCE(QuestPrototype)
ROW_RECORD_INSTANCE(QuestDialogue)
ROW_RECORD_INSTANCE(QuestQuestion::Flags)
ROW_RECORD_INSTANCE(QuestQuestion)
ROW_RECORD_INSTANCE(QuestCreatureVisible)
