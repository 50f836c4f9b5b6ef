// The reading and writing code of the records of AchievementRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/AchievementRows.h"

ROW_RECORD_INSTANCE(achievement)
ROW_RECORD_INSTANCE(Public_NoticeServer)
ROW_RECORD_INSTANCE(Public_NoticePlayer)
