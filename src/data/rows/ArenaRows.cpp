// The reading and writing code of the records of ArenaRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/ArenaRows.h"

ROW_RECORD_INSTANCE(arena_battle_log)
ROW_RECORD_INSTANCE(arena_award)
ROW_RECORD_INSTANCE(BattleJM_map)
ROW_RECORD_INSTANCE(Battle_SongJin)
ROW_RECORD_INSTANCE(arena_matching_player)
ROW_RECORD_INSTANCE(guardian_battle_log)
ROW_RECORD_INSTANCE(HeroPk)
ROW_RECORD_INSTANCE(NotorietyNumExpLose)
ROW_RECORD_INSTANCE(NotorietyNumTimeLose)
