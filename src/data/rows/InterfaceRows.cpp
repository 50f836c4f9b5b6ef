// The reading and writing code of the records of InterfaceRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/InterfaceRows.h"

ROW_RECORD_INSTANCE(DevTeamIntroduce)
ROW_RECORD_INSTANCE(EditorTreeView)
ROW_RECORD_INSTANCE(TableFormConfig)
ROW_RECORD_INSTANCE(uiitemtexturesetting)
