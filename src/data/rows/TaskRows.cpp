// The reading and writing code of the records of TaskRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/TaskRows.h"

ROW_RECORD_INSTANCE(DailyTask)
ROW_RECORD_INSTANCE(FamilyTask)
ROW_RECORD_INSTANCE(FishQuest)
ROW_RECORD_INSTANCE(JiangHuDaDaoQuest)
ROW_RECORD_INSTANCE(VolunteerArmyQuest)
ROW_RECORD_INSTANCE(MazeTask)
ROW_RECORD_INSTANCE(CommerceQuestSet)
ROW_RECORD_INSTANCE(CommerceQuestRingAward)
