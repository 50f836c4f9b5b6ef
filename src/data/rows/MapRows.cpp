// The reading and writing code of the records of MapRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/MapRows.h"

ROW_RECORD_INSTANCE(MapInfo::Flags)
ROW_RECORD_INSTANCE(MapInfo)
ROW_RECORD_INSTANCE(SceneInfo)
ROW_RECORD_INSTANCE(MapSpecial)
ROW_RECORD_INSTANCE(MapZone)
ROW_RECORD_INSTANCE(MapEnterLimit)
ROW_RECORD_INSTANCE(OfflineHangup)
ROW_RECORD_INSTANCE(MapGraveyard)
