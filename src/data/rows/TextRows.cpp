// The reading and writing code of the records of TextRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/TextRows.h"

ROW_RECORD_INSTANCE(string_text_list)
ROW_RECORD_INSTANCE(actvt_string_text_list)
