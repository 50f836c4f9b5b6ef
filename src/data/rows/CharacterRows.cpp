// The reading and writing code of the records of CharacterRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/CharacterRows.h"

ROW_RECORD_INSTANCE(IpcFlags)
ROW_RECORD_INSTANCE(IpcAppearance)
ROW_RECORD_INSTANCE(IpcStatValue)
ROW_RECORD_INSTANCE(IpcRankValue)
ROW_RECORD_INSTANCE(IpcShareValue)
ROW_RECORD_INSTANCE(InstPlayerPreviewInfo)
ROW_RECORD_INSTANCE(inst_player_char)
ROW_RECORD_INSTANCE(InstPlayerOutlineInfo)
