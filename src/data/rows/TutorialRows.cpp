// The reading and writing code of the records of TutorialRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/TutorialRows.h"

ROW_RECORD_INSTANCE(tutorial_proto)
ROW_RECORD_INSTANCE(tutorial_trigger)
