// The reading and writing code of the records of ActivityHallRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ActivityHallRows.h"

ROW_RECORD_INSTANCE(activity_prototype)
ROW_RECORD_INSTANCE(ActivityCalendar)
ROW_RECORD_INSTANCE(ActivityReward)
ROW_RECORD_INSTANCE(everyweek_mustdo)
ROW_RECORD_INSTANCE(activity_start_show)
ROW_RECORD_INSTANCE(activity_ineed)
ROW_RECORD_INSTANCE(activity_consume)
ROW_RECORD_INSTANCE(activity_butler)
ROW_RECORD_INSTANCE(activity_find_resource)
ROW_RECORD_INSTANCE(activity_award)
ROW_RECORD_INSTANCE(activity_award_special)
ROW_RECORD_INSTANCE(liveness_gift)
