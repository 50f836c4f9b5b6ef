// The arena, the battlefields and player killing: arena rewards and matching bands, the
// arena and tower-guardian battle logs, battlefield map labels, the SongJin battlefield
// rewards, and the PK and notoriety values.
#pragma once

#include "data/rows/RowFamily.h"

// One entry of the player's arena battle log (entries up to the end of the reply); an
// entry with isTargetPlayer true is followed by the opponent's character record.
class arena_battle_log : public RowRecord {
#define ARENA_BATTLE_LOG_FIELDS(F) \
    F(playerId, uint32)            \
    F(playerRank, uint32)          \
    F(isTargetPlayer, bool)        \
    F(targetId, uint32)            \
    F(targetRank, uint32)          \
    F(battleTime, int64)           \
    F(isChallenger, bool)          \
    F(isSucc, bool)
    ROW_RECORD(arena_battle_log, ARENA_BATTLE_LOG_FIELDS)
    ROW_PLAIN_TABLE("arena_battle_log")
};

// ---- loaded, with no reader in the client

// Arena rewards by rank band: win, loss, daily and weekly reward triples and a prestige
// amount.
class arena_award : public RowRecord {
#define ARENA_AWARD_FIELDS(F)                 \
    F(rank_limits, uint32)                    \
    F(win_award_type, list<uint32>)           \
    F(win_award_count, list<uint32>)          \
    F(win_award_flags, list<uint32>)          \
    F(loss_award_type, list<uint32>)          \
    F(loss_award_count, list<uint32>)         \
    F(loss_award_flags, list<uint32>)         \
    F(everyday_award_type, list<uint32>)      \
    F(everyday_award_count, list<uint32>)     \
    F(everyday_award_Flags, list<uint32>)     \
    F(everyweek_award_type, list<uint32>)     \
    F(everyweek_award_count, list<uint32>)    \
    F(everyweek_award_Flags, list<uint32>)    \
    F(WeiWangAward, uint32)
    ROW_RECORD(arena_award, ARENA_AWARD_FIELDS)
    ROW_TABLE("auto_arena_award", Sort, rank_limits)
};

class BattleJM_map : public RowRecord {
#define BATTLEJM_MAP_FIELDS(F)     \
    F(index, uint32)               \
    F(namePos, list<int32>)        \
    F(flagName, string)            \
    F(flagPos, list<int32>)        \
    F(map_id, uint32)              \
    F(font_size, uint32)
    ROW_RECORD(BattleJM_map, BATTLEJM_MAP_FIELDS)
    ROW_TABLE("auto_BattleJM_map", Hash, index)
};

class Battle_SongJin : public RowRecord {
#define BATTLE_SONGJIN_FIELDS(F)             \
    F(id, uint32)                            \
    F(battle_type, uint32)                   \
    F(index, uint32)                         \
    F(Precent, float32)                      \
    F(bouns, uint32)                         \
    F(reward_type, list<uint32>)             \
    F(reward_num, list<uint32>)              \
    F(reward_Flags, list<uint32>)            \
    F(reward_Probability, list<float32>)     \
    F(stone_itemid, uint32)                  \
    F(stone_num, uint32)                     \
    F(stone_Flags, uint32)                   \
    F(stone_Probability, float32)            \
    F(WeiWangAward, uint32)
    ROW_RECORD(Battle_SongJin, BATTLE_SONGJIN_FIELDS)
    ROW_TABLE("auto_Battle_SongJin", Sort, id)
};

// ---- never loaded nor decoded by the client

class arena_matching_player : public RowRecord {
#define ARENA_MATCHING_PLAYER_FIELDS(F) \
    F(rank_limit, uint32)               \
    F(matching_count1, uint32)          \
    F(matching_limits1, uint32)         \
    F(matching_count2, uint32)          \
    F(matching_limits2, uint32)
    ROW_RECORD(arena_matching_player, ARENA_MATCHING_PLAYER_FIELDS)
    ROW_TABLE("auto_arena_matching_player", Sort, rank_limit)
};

class guardian_battle_log : public RowRecord {
#define GUARDIAN_BATTLE_LOG_FIELDS(F) \
    F(playerId, uint32)               \
    F(playerLayer, uint32)            \
    F(isTargetPlayer, bool)           \
    F(targetId, uint32)               \
    F(targetLayer, uint32)            \
    F(battleTime, int64)              \
    F(isSucc, bool)
    ROW_RECORD(guardian_battle_log, GUARDIAN_BATTLE_LOG_FIELDS)
    ROW_PLAIN_TABLE("guardian_battle_log")
};

class HeroPk : public RowRecord {
#define HEROPK_FIELDS(F)     \
    F(Career, uint32)        \
    F(Name, string)          \
    F(pkValues, uint32)      \
    F(moneyValues, uint32)   \
    F(itemChance, float32)   \
    F(expPower, float32)     \
    F(moneyPower, float32)
    ROW_RECORD(HeroPk, HEROPK_FIELDS)
    ROW_TABLE("auto_hero_Pk", Hash, Career)
};

class NotorietyNumExpLose : public RowRecord {
#define NOTORIETYNUMEXPLOSE_FIELDS(F) \
    F(NotorietyLv, uint32)            \
    F(ExpLose_LvScale, uint32)        \
    F(ExpLose_LvMax, uint32)
    ROW_RECORD(NotorietyNumExpLose, NOTORIETYNUMEXPLOSE_FIELDS)
    ROW_TABLE("auto_NotorietyNumExpLose", Hash, NotorietyLv)
};

class NotorietyNumTimeLose : public RowRecord {
#define NOTORIETYNUMTIMELOSE_FIELDS(F) \
    F(NotorietyLv, uint32)             \
    F(OnlineTime, uint32)
    ROW_RECORD(NotorietyNumTimeLose, NOTORIETYNUMTIMELOSE_FIELDS)
    ROW_TABLE("auto_NotorietyNumTimeLose", Hash, NotorietyLv)
};
