// The opcode table: every registered opcode under its handler's name in its table, the empty
// handlers, that no handler is pending (a pending one would answer 2 and warn once), and
// docs/handlers.md against the records.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerRecord.h"
#include "net/GameSession.h"
#include "platform/Log.h"

namespace {

// The registered opcodes as the protocol lists them: opcode, name, server request, empty.
struct Expected {
    uint16_t opcode;
    const char* name;
    bool request;
    bool empty;
};
const Expected kOpcodes[] = {
    {2, "SMSG_PONG", false, false},
    {3, "SMSG_SYNC_TIME", false, false},
    {6, "SMSG_TRANS_ERROR", false, false},
    {7, "SMSG_ERROR", false, false},
    {8, "SMSG_KICK", false, false},
    {10, "SMSG_MMORPG_LOGIN_RESP", false, false},
    {15, "SMSG_CHARACTER_CREATE_RESP", false, false},
    {17, "SMSG_CHARACTER_DELETE_RESP", false, false},
    {19, "SMSG_CHARACTER_LIST_RESP", false, false},
    {21, "SMSG_CHARACTER_LOGIN_RESP", false, false},
    {23, "SMSG_CHARACTER_LOGOUT_RESP", false, false},
    {24, "SMSG_CHARACTER_QUEUE", false, false},
    {26, "SMSG_CHARACTER_CREATE_CHECK_RESP", false, false},
    {29, "SMSG_RPC_INVOKE_RESP", false, false},
    {30, "SMSG_PLAYER_ENTER_MAP", false, false},
    {31, "SMSG_PLAYER_LEAVE_MAP", false, false},
    {32, "SMSG_PLAYER_LOAD_MAP", false, false},
    {35, "CMSG_MOVE_PATH_START", false, false},
    {36, "CMSG_MOVE_PATH_SYNC", false, false},
    {37, "CMSG_MOVE_PATH_STOP", false, false},
    {38, "CMSG_MOVE_FLY", false, false},
    {39, "CMSG_MOVE_TURN", false, false},
    {40, "CMSG_MOVE_SYNC", false, false},
    {41, "CMSG_MOVE_STOP", false, false},
    {44, "SMSG_MOVE_SPEED_SYNC", false, false},
    {46, "SMSG_MINIMAP_NEW", false, true},
    {47, "SMSG_MINIMAP_ADD", false, true},
    {48, "SMSG_MINIMAP_REMOVE", false, true},
    {49, "SMSG_OBJECT_RELOCATE", false, false},
    {50, "SMSG_UNIT_CHANGE_PROTOTYPE", false, false},
    {51, "SMSG_SOBJ_CHANGE_PROTOTYPE", false, false},
    {52, "SMSG_RENAME", false, false},
    {54, "SMSG_PLAYER_RENAME_RESP", false, false},
    {56, "SMSG_CHAT_MESSAGE", false, false},
    {57, "SMSG_SYSTEM_MESSAGE", false, false},
    {58, "SMSG_SYSTEM_MESSAGE4S", false, false},
    {60, "SMSG_MAIL", false, false},
    {61, "SMSG_NEW_PLAYER", false, false},
    {62, "SMSG_CREATE_OBJECT", false, false},
    {63, "SMSG_REMOVE_OBJECT", false, false},
    {64, "SMSG_VALUE32_UPDATE", false, false},
    {65, "SMSG_VALUE64_UPDATE", false, false},
    {67, "SMSG_USE_ITEM_RESP", false, false},
    {69, "SMSG_DESTROY_ITEM_RESP", false, false},
    {71, "SMSG_ARRANGE_ITEMS_RESP", false, false},
    {73, "SMSG_SWAP_ITEM_RESP", false, false},
    {75, "SMSG_SPLIT_ITEM_RESP", false, false},
    {77, "SMSG_EQUIP_ITEM_RESP", false, false},
    {79, "SMSG_UNEQUIP_ITEM_RESP", false, false},
    {80, "SMSG_CREATE_ITEM", false, false},
    {81, "SMSG_REMOVE_ITEM", false, false},
    {82, "SMSG_UPDATE_ITEM", false, false},
    {83, "SMSG_REPLACE_ITEM", false, false},
    {84, "SMSG_SWAP_ITEM", false, false},
    {85, "SMSG_ARRANGE_ITEMS", false, false},
    {86, "SMSG_ADD_ITEM_COUNT", false, false},
    {87, "SMSG_SUB_ITEM_COUNT", false, false},
    {88, "SMSG_ADD_ITEM_BAGEX", false, false},
    {96, "SMSG_GET_ITEM_POPMSG", false, false},
    {97, "SMSG_GET_PET_POPMSG", false, false},
    {98, "SMSG_GET_CURRENCY_POPMSG", false, false},
    {99, "SMSG_GET_EXP_POPMSG", false, false},
    {100, "SMSG_GET_BATTLE_SCORE_POPMSG", false, false},
    {101, "SMSG_GET_GUILD_GLORY_POPMSG", false, false},
    {103, "SMSG_ENTER_QUEST_GUIDE_RESP", false, true},
    {105, "SMSG_QUERY_QUEST_GIVER_RESP", false, false},
    {107, "SMSG_ACCEPT_QUEST_RESP", false, true},
    {109, "SMSG_CANCEL_QUEST_RESP", false, true},
    {111, "SMSG_SUBMIT_QUEST_RESP", false, true},
    {112, "SMSG_CREATE_QUEST", false, false},
    {113, "SMSG_REMOVE_QUEST", false, false},
    {114, "SMSG_UPDATE_QUEST", false, false},
    {115, "SMSG_SUBMIT_QUEST", false, false},
    {116, "SMSG_QUEST_FINISH", false, false},
    {117, "SMSG_QUEST_FAILED", false, false},
    {118, "SMSG_UPDATE_QUEST_ARGS", false, false},
    {119, "SMSG_UPDATE_QUEST_WATCH_STATUS", false, false},
    {121, "SMSG_QUERY_QUEST_NAVIGATION_RESP", false, false},
    {140, "SMSG_PLAYER_ADD_TO_WORLD_FINISHED", false, false},
    {145, "SMSG_SYNC_MASTER", false, false},
    {146, "SMSG_SYNC_ATTACH", false, false},
    {148, "SMSG_CHANGE_TARGET", false, true},
    {149, "SMSG_COMBAT_STATUS", false, false},
    {150, "SMSG_UNIT_DEAD", false, false},
    {151, "SMSG_UNIT_REVIVE", false, false},
    {152, "SMSG_UNIT_HIT", false, false},
    {153, "SMSG_UNIT_STRIKE", false, false},
    {154, "SMSG_UNIT_HURT", false, true},
    {155, "SMSG_UNIT_LOSE_HP", false, false},
    {156, "SMSG_UNIT_TREAT_HP", false, false},
    {157, "SMSG_UNIT_TREAT_MP", false, false},
    {158, "SMSG_UNIT_RESIST_STATE", false, false},
    {159, "SMSG_PLAYER_REFRESH_PVP_STATUS", false, false},
    {161, "SMSG_QUERY_ALL_LEARNED_SPELLS_RESP", false, false},
    {162, "SMSG_SWITCH_ON_LONG_STANDING_SPELL", false, false},
    {163, "SMSG_SWITCH_OFF_LONG_STANDING_SPELL", false, false},
    {164, "SMSG_SYNC_ALL_SPELL_SLOTS", false, false},
    {166, "SMSG_SPELL_CAST_RESP", false, false},
    {168, "SMSG_SPELL_INTERRUPT_RESP", false, true},
    {169, "SMSG_SPELL_SYNC_CHANT", false, false},
    {170, "SMSG_SPELL_SYNC_CHANNEL", false, false},
    {171, "SMSG_SPELL_SYNC_CAST", false, false},
    {172, "SMSG_SPELL_SYNC_CLEANUP", false, false},
    {173, "SMSG_SPELL_SYNC_STOP", false, false},
    {174, "SMSG_SPELL_COOLDOWN", false, false},
    {175, "SMSG_SPELL_REMOVE_COOLDOWN", false, false},
    {176, "SMSG_SPELL_MODIFIER", false, false},
    {177, "SMSG_SPELL_SYNC_BUFF_INFO", false, false},
    {178, "SMSG_SPELL_SYNC_BUFF_TIME", false, false},
    {179, "SMSG_SPELL_SYNC_BUFF_EXTRA", false, false},
    {180, "SMSG_SPELL_START_ANIM_MOVE", false, false},
    {181, "SMSG_SPELL_STOP_ANIM_MOVE", false, false},
    {182, "SMSG_SPELL_MISSILE_START", false, false},
    {183, "SMSG_SPELL_MISSILE_STOP", false, false},
    {184, "SMSG_SPELL_MISSILE_DISAPPEAR", false, false},
    {185, "SMSG_SPELL_QINGGONG_QUERY", true, false},
    {187, "SMSG_LOC_TELEPORT", false, true},
    {188, "SMSG_LOC_TELEPORT_FINISH", false, false},
    {190, "SMSG_UNIT_START_MOVE", false, false},
    {191, "SMSG_UNIT_SYNC_MOVE", false, false},
    {192, "SMSG_UNIT_STOP_MOVE", false, false},
    {193, "SMSG_UNIT_CHANGE_MOVE", false, false},
    {194, "SMSG_UNIT_START_TURN", false, false},
    {195, "SMSG_UNIT_SYNC_TURN", false, false},
    {196, "SMSG_UNIT_STOP_TURN", false, false},
    {199, "SMSG_TEAM_CREATE_RESP", false, true},
    {202, "SMSG_TEAM_INVITE", false, false},
    {204, "SMSG_TEAM_INVITE_RESP", false, false},
    {206, "SMSG_TEAM_APPLY", false, false},
    {208, "SMSG_TEAM_APPLY_RESP", false, false},
    {210, "SMSG_TEAM_LEAVE_RESP", false, true},
    {212, "SMSG_TEAM_KICK_RESP", false, false},
    {214, "SMSG_TEAM_TRANSFER_RESP", false, true},
    {216, "SMSG_TEAM_DISBAND_RESP", false, true},
    {218, "SMSG_TEAM_INVITEFOLLOW", false, false},
    {220, "SMSG_TEAM_INVITEFOLLOW_RESP", false, false},
    {221, "SMSG_TEAM_INFO", false, false},
    {222, "SMSG_TEAM_SYNC_INFO", false, false},
    {223, "SMSG_TEAM_INFO_MODIFY", false, false},
    {224, "SMSG_TEAM_MEMBER_ADD", false, false},
    {225, "SMSG_TEAM_MEMBER_QUIT", false, false},
    {226, "SMSG_TEAM_MEMBER_ONLINE", false, false},
    {227, "SMSG_TEAM_MEMBER_OFFLINE", false, false},
    {228, "SMSG_TEAM_LEADER_CHANGE", false, false},
    {229, "SMSG_TEAM_DISBAND", false, false},
    {232, "SMSG_GUILD_CREATE_RESP", false, false},
    {234, "SMSG_GUILD_RENAME_RESP", false, false},
    {236, "SMSG_GUILD_INVITE", false, false},
    {238, "SMSG_GUILD_INVITE_RESP", false, false},
    {240, "SMSG_GUILD_APPLY", false, false},
    {242, "SMSG_GUILD_APPLY_RESP", false, false},
    {244, "SMSG_GUILD_LEAVE_RESP", false, false},
    {246, "SMSG_GUILD_KICK_RESP", false, false},
    {248, "SMSG_GUILD_RISE_RESP", false, false},
    {250, "SMSG_GUILD_TRANSFER_RESP", false, false},
    {252, "SMSG_GUILD_DISBAND_RESP", false, false},
    {254, "SMSG_GUILD_CHANGE_NOTICE_RESP", false, false},
    {256, "SMSG_GUILD_CHANGE_SLOGAN_RESP", false, false},
    {258, "SMSG_GUILD_CHANGE_AUTO_JOIN_RESP", false, false},
    {260, "SMSG_GUILD_APPLY_CANCEL_RESP", false, false},
    {262, "SMSG_GUILD_SEARCH_RESP", false, false},
    {264, "SMSG_GUILD_GET_LIST_RESP", false, false},
    {266, "SMSG_GUILD_GET_INFO_RESP", false, false},
    {268, "SMSG_GUILD_GET_MEMBER_RESP", false, false},
    {270, "SMSG_GUILD_GET_ONE_MEMBER_RESP", false, false},
    {272, "SMSG_GUILD_GET_APPLY_RESP", false, false},
    {274, "SMSG_GUILD_UNION", false, false},
    {276, "SMSG_GUILD_UNION_RESP", false, false},
    {278, "SMSG_GUILD_HOSTILE_RESP", false, false},
    {280, "SMSG_GUILD_SOCIAL_REMOVE_RESP", false, false},
    {282, "SMSG_GUILD_AUTO_JOIN", false, false},
    {284, "SMSG_GUILD_SYNC_PLAYER_INFO", false, false},
    {286, "SMSG_RANK_GET_PLAYER_LIST_RESP", false, false},
    {288, "SMSG_RANK_GET_GUILD_LIST_RESP", false, false},
    {295, "SMSG_OPERATING_GET_GROUP_RESP", false, true},
    {297, "SMSG_OPERATING_GET_LIST_RESP", false, false},
    {299, "SMSG_OPERATING_GET_DETAIL_RESP", false, false},
    {301, "SMSG_OPERATING_GET_SHORT_HOT_RESP", false, false},
    {303, "SMSG_OPERATING_QUERY_SHORT_HOT_RESP", false, false},
    {305, "SMSG_OPERATING_QUERY_DETAIL_RESP", false, false},
    {307, "SMSG_OPERATING_BUY_RESP", false, false},
    {308, "SMSG_OPERATING_BUY_RESP_CONTINUE", false, false},
    {310, "SMSG_OPERATING_GET_REWARD_RESP", false, false},
    {311, "SMSG_OPERATING_GET_REWARD_RESP_CONTINUE", false, false},
    {312, "SMSG_OPERATING_DETAIL_DIRTY", false, false},
    {313, "SMSG_OPERATING_LIST_DIRTY", false, false},
    {316, "SMSG_PLAY_UI_SFX", false, false},
    {317, "SMSG_PLAY_DIALOGUE", false, false},
    {318, "SMSG_PLAY_PROMPT", false, false},
    {319, "SMSG_PLAY_BUBBLE", false, false},
    {320, "SMSG_PLAY_TIPS", false, false},
    {321, "SMSG_UPDATE_NAV_PHYSICS_FLAGS", false, false},
    {322, "SMSG_UPDATE_FIGHT_STAGE", false, false},
    {324, "SMSG_QUERY_ATTRIBUTES_RESP", false, false},
    {326, "SMSG_PLAYBOSS_RANK", false, false},
    {327, "SMSG_PLAYBOSS_END", false, false},
    {328, "SMSG_RANK_LOOTER", false, false},
    {329, "SMSG_TEAM_RANK_LOOTER", false, false},
    {330, "SMSG_LEAVE_RANK_LOOTER", false, false},
    {334, "SMSG_LOOT_ITEM", false, false},
    {335, "SMSG_LOOT_PRIZES", false, false},
    {340, "SMSG_SEND_PACKAGE_MSG", false, false},
    {341, "SMSG_MELTING_SUCCESS", false, false},
    {347, "SMSG_SOCIAL_PUSH_FRIEND", false, false},
    {349, "SMSG_SOCIAL_FRIEND_APPLICATION", false, false},
    {351, "SMSG_SOCIAL_FRIEND_ADD_FRIEND_RES", false, false},
    {361, "SMSG_SOCIAL_GET_APPLY_MSG", false, false},
    {362, "SMSG_SOCIAL_GET_NEW_FRIEND", false, false},
    {365, "SMSG_VIP_STORAGE_SYNC_STATUS", false, false},
    {382, "SMSG_MONEY_TREE_RESP", false, true},
    {384, "SMSG_PRAY_BLESSING_STATUS_RESP", false, false},
    {386, "SMSG_PRAY_BLESSING_RESP", false, true},
    {390, "SMSG_ARENA_QUERY_OPPONENTS_RESP", false, false},
    {393, "SMSG_ARENA_CHALLENGE_OPPONENT_RESP", false, false},
    {395, "SMSG_ARENA_QUERY_BATTLE_LOGS_RESP", false, false},
    {397, "SMSG_ARENA_QUERY_GLORIES_RESP", false, false},
    {401, "SMSG_ARENA_SYNC_START_TIME", false, false},
    {421, "SMSG_ITEM_RELOADEQUIP", false, false},
    {431, "SMSG_RESET_POTENTIAL", false, false},
    {433, "SMSG_SELECT_CAREER_RESP", false, false},
    {437, "SMSG_GET_CAMP_RANK_INFO_RESP", false, false},
    {439, "SMSG_SYNC_CLIENT_DATA", false, false},
    {440, "SMSG_ENTER_GAME_WORLD", false, false},
    {445, "SMSG_UPDATE_HORSE", false, true},
    {454, "SMSG_HORSE_NOTICEPACK", false, false},
    {473, "SMSG_PET_NEW_PROTO", false, false},
    {474, "SMSG_UPDATE_PET", false, false},
    {476, "SMSG_JUEXUE_INFO_SLOT", false, true},
    {480, "SMSG_TITLE_PACKREFRESH", false, false},
    {481, "SMSG_TITLE_NOTICEPACK", false, false},
    {483, "SMSG_TITLE_GETTITLE", false, true},
    {485, "SMSG_PUSH_UNLOCK_FUNCTIONS", false, false},
    {486, "SMSG_WEAL_PUSHINFO", false, false},
    {497, "SMSG_ORNAMENT_PACK", false, false},
    {502, "SMSG_REFRESH_AUCTION_SELL_LIST", false, false},
    {507, "SMSG_GET_AUCTION_CANBUYTIME", false, false},
    {511, "SMSG_JINMENGBATTLE_KILL_COUNT", false, true},
    {515, "SMSG_SONGJINBATTLE_STATUS", false, true},
    {516, "SMSG_SONGJINBATTLE_UPDATE_RANK", false, true},
    {518, "SMSG_SONGJINBATTLE_STOP", false, true},
    {523, "SMSG_WHITETIGERHALL_INFO", false, true},
    {524, "SMSG_WHITETIGERHALL_STATUS", false, false},
    {526, "SMSG_XIAOYAOGU_INFO", false, false},
    {527, "SMSG_XIAOYAOGU_SETTLE", false, true},
    {532, "SMSG_VOLUNTEERARMY_INFO", false, true},
    {533, "SMSG_VOLUNTEERARMY_SETTLE", false, false},
    {538, "SMSG_CHENCHONGTOWN_INFO", false, true},
    {539, "SMSG_CHENCHONGTOWN_SETTLE", false, true},
    {540, "SMSG_TREASURE_CAVE_APPEAR", false, false},
    {542, "SMSG_TREASURECAVE_INFO", false, false},
    {546, "SMSG_LEVEL1KTOWER_INFO", false, true},
    {547, "SMSG_LEVEL1KTOWER_REVIVE", false, true},
    {548, "SMSG_LEVEL1KTOWER_SETTLE", false, true},
    {550, "SMSG_LEVEL1KTOWERGUARDIAN_MASTERS_RESP", false, true},
    {552, "SMSG_LEVEL1KTOWERGUARDIAN_CHALLENGE_OPPONENT_RESP", false, false},
    {554, "SMSG_LEVEL1KTOWERGUARDIAN_QUERY_BATTLE_LOGS_RESP", false, true},
    {555, "SMSG_LEVEL1KTOWERGUARDIAN_SYNC_START_TIME", false, false},
    {557, "SMSG_FINISH_PLAY_STAGE", false, true},
    {559, "SMSG_START_PLAY_STAGE_PHASE", false, true},
    {560, "SMSG_REFRESH_PLAY_STAGE_PHASE_PROGRESS_STATUS", false, true},
    {561, "SMSG_OPEN_TREASURE_BOX", true, false},
    {562, "SMSG_OPEN_TREASURE_BOX_RESULT", false, true},
    {571, "SMSG_PHALANX_LEVELINFO", false, true},
    {572, "SMSG_PHALANX_ACTIVATION", false, true},
    {573, "SMSG_ON_BONFIRE", false, false},
    {575, "SMSG_SEND_NOTICE", false, false},
    {577, "SMSG_GET_HOSTING_TIME_INFO", false, false},
    {580, "SMSG_HOSTING_ONLINE_STOP", false, false},
    {581, "SMSG_HOSTING_ONLINE_RUNNING", false, false},
    {582, "SMSG_HOSTING_OFFLINE_INFO", false, false},  // delivered as the main view's hosting routine does
    {584, "SMSG_HOSTING_ADD_ITEM_TIME", false, false},
    {587, "SMSG_ACHIEVEMENT_SEND", false, false},
    {595, "SMSG_BUY_FASHION", false, false},
    {604, "SMSG_FASHION_ASK_FOR", false, true},
    {606, "SMSG_FASHION_GIVING", false, true},
    {613, "SMSG_EQUIP_JHXP_FUSE", false, false},
    {620, "SMSG_GET_PLAYER_BASE_INFO", false, false},
    {621, "SMSG_GET_PLAYER_PET_INFO", false, true},
    {622, "SMSG_GET_PLAYER_SPELL_INFO", false, true},
    {623, "SMSG_GET_PLAYER_JUEXUE_INFO", false, true},
    {624, "SMSG_GET_PLAYER_HORSE_INFO", false, true},
    {629, "SMSG_GET_EXCHANGE_ITEM_INFO_RESP", false, false},
    {631, "SMSG_GET_EXCHANGE_ITEM_REWARD_RESP", false, false},
    {640, "SMSG_APPLY_TRANSACTION", true, false},
    {641, "SMSG_REPLY_TRANSACTION_RESP", false, false},
    {643, "SMSG_TRANSACTION_ITEM_REFRESH_RESP", false, false},
    {645, "SMSG_LOCKING_TRANSACTION_RESP", false, false},
    {647, "SMSG_CANCEL_LOCKING_TRANSACTION_RESP", false, false},
    {649, "SMSG_DETERMINE_TRANSACTION_RESP", false, true},
    {651, "SMSG_CANCEL_TRANSACTION_RESP", false, false},
    {653, "SMSG_DUEL_REQUEST", true, false},
    {655, "SMSG_DUEL_CANCEL", false, false},
    {656, "SMSG_DUEL_PREPARE", false, false},
    {657, "SMSG_DUEL_START", false, false},
    {658, "SMSG_DUEL_RESULT", false, false},
    {665, "SMSG_GET_NPC_BANK_INFO", false, false},
    {670, "SMSG_CHAIN_AROUND_DAMAGE_ADD_ENEMY", false, false},
    {671, "SMSG_CHAIN_AROUND_DAMAGE_REMOVE_ENEMY", false, true},
    {673, "SMSG_SEND_CUSTOM_NOTICE", false, false},
    {675, "SMSG_TRANSFER_SUCC", false, false},
    {695, "SMSG_DEMONSQUARE_INFO", false, false},
    {696, "SMSG_DEMONSQUARE_RANK", false, false},
    {697, "SMSG_DEMONSQUARE_FINISH", false, false},
    {700, "SMSG_FAKEDEMONSQUARE_RANK", false, false},
    {701, "SMSG_FAKEDEMONSQUARE_FINISH", false, false},
    {703, "SMSG_BLOODYCASTLE_INFO", false, false},
    {704, "SMSG_BLOODYCASTLE_PROGRESS", false, false},
    {705, "SMSG_BLOODYCASTLE_FINISH", false, false},
    {706, "SMSG_BLOODYCASTLE_ONDOORDEAD", false, true},
    {709, "SMSG_REDFORTRESS_INFO", false, false},
    {710, "SMSG_REDFORTRESS_PHASE", false, false},
    {711, "SMSG_REDFORTRESS_PROGRESS", false, false},
    {712, "SMSG_REDFORTRESS_FINISH", false, false},
    {716, "SMSG_PHANTOMTEMPLE_INFO", false, false},
    {717, "SMSG_PHANTOMTEMPLE_PROGRESS", false, false},
    {718, "SMSG_PHANTOMTEMPLE_MYSTATE", false, false},
    {719, "SMSG_PHANTOMTEMPLE_FINISH", false, false},
    {721, "SMSG_SOULSQUARE_INFO", false, false},
    {722, "SMSG_SOULSQUARE_STATUS1", false, false},
    {723, "SMSG_SOULSQUARE_STATUS2", false, false},
    {724, "SMSG_SOULSQUARE_BOX", false, false},
    {725, "SMSG_SOULSQUARE_FINISH", false, false},
    {727, "SMSG_WOLFSPIRTSORTRESS_START", false, false},
    {728, "SMSG_WOLFSPIRTSORTRESS_SIGN_SUCCESS", false, false},
    {729, "SMSG_WOLFSPIRTSORTRESS_SIGN_FINISH", false, false},
    {730, "SMSG_WOLFSPIRTSORTRESS_INFO", false, false},
    {731, "SMSG_WOLFSPIRTSORTRESS_FINISH", false, false},
    {742, "SMSG_PET_REMOVE", false, false},
    {747, "SMSG_STOP_AUTO_COMBAT", false, false},
    {748, "SMSG_AUTO_COMBAT_INFO", false, false},
    {759, "SMSG_MAZE_FINISH", false, false},
    {760, "SMSG_MAZE_ENTER_MAP", false, false},
    {761, "SMSG_MAZE_PLAYER_POSITION", false, false},
    {762, "SMSG_MAZE_EXECUTE_TASK", false, false},
    {763, "SMSG_MAZE_TIMER_CREATE_TIME", false, false},
    {764, "SMSG_MAZE_KILL_NUM", false, false},
    {765, "SMSG_MAZE_HURT_VAULE", false, false},
    {766, "SMSG_MAZE_TASK_SUCCESS", false, false},
    {767, "SMSG_MAZE_TASK_FAILED", false, false},
    {772, "SMSG_IMPERIALFORTRESS_INFO", false, false},
    {773, "SMSG_IMPERIALFORTRESS_FINISH", false, false},
    {777, "SMSG_REFINE_TOWER_UNEQUIP", false, false},
    {778, "SMSG_REFINE_TOWER_EQUIP_DAMAGE", false, false},
    {779, "SMSG_REFINE_TOWER_DO_NEXT_STAGE", false, false},
    {780, "SMSG_REFINE_TOWER_SUCCESS", false, false},
    {781, "SMSG_REFINE_TOWER_TASK_FAILED", false, false},
    {782, "SMSG_REFINE_TOWER_KILL_NUM", false, false},
    {783, "SMSG_REFINE_TOWEN_PLAYER_NUM", false, false},
    {784, "SMSG_REFINE_TOWER_FINAL_MONSTER_DEAD", false, false},
    {785, "SMSG_TELEPORTTEAMMATE_INFO", false, false},
    {786, "SMSG_GAME_PALY_PROMPT", false, false},
    {794, "SMSG_SIEGEWAR_INTENSIFY_INFO", false, false},
    {795, "SMSG_SIEGEWAR_BATTLE_INFO", false, false},
    {796, "SMSG_SIEGEWAR_INFO", false, false},
    {797, "SMSG_SIEGEWAR_PLAYINFO", false, false},
    {799, "SMSG_SIEGEWAR_GUILD_GET_NAME_RESP", false, false},
    {806, "SMSG_MAGIC_MAKE_SURE_ENTRY", false, false},
    {808, "SMSG_REDUCE_PK_LEVEL_PROMPT", false, false},
    {817, "SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER", false, false},
    {818, "SMSG_PERSONAL_SHOP_OPEN", false, false},
    {822, "SMSG_WRITEMAIL_SUCCESS_RES", false, false},
    {824, "SMSG_APPLY_DUEL_FIELD", true, false},
    {825, "SMSG_REPLY_DUEL_FIELD_RESP", false, false},
    {826, "SMSG_DUEL_FIELD_INFO", false, false},
    {828, "SMSG_APPLY_DUEL_QUIT", false, false},
    {833, "SMSG_WORLD_BOSS_INFO", false, false},
    {835, "SMSG_WORLD_BOSS_FINISH", false, false},
    {840, "SMSG_SPIDERHATACH_INFO", false, false},
    {841, "SMSG_SPIDERHATACH_STOP", false, false},
    {845, "SMSG_EAGLE_SYNC_STATUS", false, false},
    {848, "SMSG_PERSONAL_SHOP_REFLASH", false, false},
    {849, "SMSG_BOODYCASTLE_BRIDGE", false, false},
    {852, "SMSG_SHUT_DOWN_AUTO_FIX", false, true},
    {853, "SMSG_FUNCTIONSWITCHES", false, false},
    {854, "SMSG_MODIFY_SLAUGHTERVALUE", false, false},
    {855, "SMSG_UNIT_LOSE_SD", false, false},
    {856, "SMSG_OFFLINE_ESCROW_REWARDS", false, false},
    {859, "SMSG_OFFLINE_ESCROW_RESP", false, false},
    {861, "SMSG_ANCIENT_BATTLE_FIELD_INFO", false, false},
    {864, "SMSG_REPLY_DUEL_RESP", false, true},
    {866, "SMSG_DUEL_ITEM_REFRESH_RESP", false, false},
    {868, "SMSG_LOCKING_DUEL_RESP", false, false},
    {870, "SMSG_CANCEL_LOCKING_DUEL_RESP", false, false},
    {872, "SMSG_DETERMINE_DUEL_RESP", false, true},
    {874, "SMSG_CANCEL_BET_RESP", false, false},
    {878, "SMSG_TEAM_FOLLOWED_TELEPORT_INFO", false, false},
    {880, "SMSG_EAGLE_CHANGE_ACTION_RESP", false, false},
};

// The opcodes whose handlers work, grouped by subject (a set: the order does not count; the
// first lines: connection and login; map entry; movement relays and world objects; spell
// stages, cooldowns, modifiers, buffs; system messages; items and gains; quests and cues).
const std::set<uint16_t> kBuilt = {2, 3, 6, 7, 8, 10, 15, 17, 19, 21, 23, 24, 26, 29, 57, 58,
                                   169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 184, 575, 670, 673,
                                   30, 31, 32, 140, 439, 440,
                                   35, 36, 37, 38, 39, 40, 41, 44, 188, 190, 191, 192, 193, 194, 195, 196, 321, 322,
                                   49, 50, 51, 52, 61, 62, 63, 64, 65, 145, 146, 149, 742, 845, 880,
                                   161, 162, 163, 164, 166, 183, 185, 747, 748,
                                   150, 151, 152, 153, 155, 156, 157, 158, 159, 854, 855,
                                   675, 695, 696, 697, 700, 701, 703, 704, 705, 709, 710, 711, 712, 716, 717, 718, 719, 721, 722, 723,
                                   724, 725, 727, 728, 729, 730, 731, 759, 760, 761, 762, 763, 764, 765, 766, 767, 772, 773, 777, 778,
                                   779, 780, 781, 782, 783, 784, 786, 806, 808, 833, 835, 840, 841, 849, 856, 859, 861,
                                   67, 69, 71, 73, 75, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 96, 97, 98, 99, 100,
                                   101, 340, 341, 421, 595, 613,
                                   105, 112, 113, 114, 115, 116, 117, 118, 119, 121, 316, 317, 318, 319, 320,
                                   324, 431, 433, 454, 473, 474, 480, 481, 485, 497, 620, 853,
                                   286, 288, 326, 327, 328, 329, 330, 334, 335, 390, 393, 395, 397, 401,
                                   // guild and siege
                                   232, 234, 236, 238, 240, 242, 244, 246, 248, 250, 252, 254, 256, 258, 260, 262, 264, 266,
                                   268, 270, 272, 274, 276, 278, 280, 282, 284, 437, 794, 795, 796, 797, 799,
                                   // trade and duel
                                   640, 641, 643, 645, 647, 651, 653, 655, 656, 657, 658, 824, 825, 826, 828, 866, 868, 870, 874,
                                   // operating events, VIP and welfare
                                   297, 299, 301, 303, 305, 307, 308, 310, 311, 312, 313, 365, 384, 486,
                                   // auction, exchange and shops
                                   502, 507, 629, 631, 665, 817, 818, 848,
                                   // battlefields, tower and hosting
                                   524, 526, 533, 540, 542, 552, 555, 561, 573, 577, 580, 581, 582, 584, 587,
                                   // team
                                   202, 204, 206, 208, 212, 218, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 785, 878,
                                   // chat, mail and social
                                   54, 56, 60, 347, 349, 351, 361, 362, 822};

NetPacketPtr Packet(uint16_t opcode, std::vector<uint8_t> payload) {
    NetPacketPtr p = NetPacket::NewReceived(opcode, static_cast<int>(payload.size()));
    p->Append(payload);
    return p;
}

class HandlerTableTest : public ::testing::Test {
protected:
    HandlerTableTest() { handler.InitPacketHandlerTable(); }

    GameSession session;
    GameSessionHandler handler;
};

TEST(HandlerName, FollowsTheWordRule) {
    struct Case {
        const char* opcodeName;
        const char* handlerName;
    };
    for (const Case& c : {Case{"SMSG_PONG", "HandlePong"}, Case{"SMSG_LEVEL1KTOWER_INFO", "HandleLevel1KtowerInfo"},
                          Case{"SMSG_REFINE_TOWEN_PLAYER_NUM", "HandleRefineTowenPlayerNum"},
                          Case{"CMSG_MOVE_PATH_START", "HandleMovePathStart"},
                          Case{"SMSG_SYSTEM_MESSAGE4S", "HandleSystemMessage4S"}})
        EXPECT_EQ(HandlerNameOf(c.opcodeName), c.handlerName);
}

TEST_F(HandlerTableTest, RecordsMatchTheProtocolsList) {
    const auto& records = HandlerRecords();
    ASSERT_EQ(records.size(), std::size(kOpcodes));
    size_t requests = 0, empties = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const HandlerRecord& r = records[i];
        const Expected& e = kOpcodes[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.opcode, e.opcode);
        EXPECT_STREQ(r.opcodeName, e.name);
        EXPECT_EQ(r.handlerName, HandlerNameOf(e.name));
        EXPECT_EQ(r.kind == HandlerKind::Request, e.request);
        HandlerState state = kBuilt.count(e.opcode) ? HandlerState::Built
                             : e.empty              ? HandlerState::Empty
                                                    : HandlerState::Pending;
        EXPECT_EQ(r.state, state);
        requests += e.request;
        empties += e.empty;
    }
    EXPECT_EQ(requests, 5u);
    EXPECT_EQ(empties, 53u);
}

TEST_F(HandlerTableTest, EveryOpcodeIsRegisteredInItsTableAndNoOther) {
    std::set<uint16_t> listed;
    for (const Expected& e : kOpcodes) listed.insert(e.opcode);
    PacketHandlerTable& table = session.Handlers();
    for (uint16_t op = 0; op < PacketHandlerTable::kSize; ++op)
        EXPECT_EQ(table.IsRegistered(op), listed.count(op) > 0) << op;
    // A request's handler sits in the request table: a packet without its 8-byte trailer throws.
    for (uint16_t op : {185, 561, 640, 653, 824}) {
        NetPacketPtr p = Packet(op, {1, 2, 3});
        EXPECT_THROW(handler.HandlePacket(p), std::exception) << op;
    }
    for (uint16_t op : {28, 881, 9, 65535}) {
        NetPacketPtr p = Packet(op, {});
        EXPECT_EQ(handler.HandlePacket(p), SessionHandleStatus::SessionHandleUnhandle) << op;
    }
}

TEST_F(HandlerTableTest, EmptyHandlersReadNothingAndAnswerZero) {
    for (const Expected& e : kOpcodes) {
        if (!e.empty) continue;
        NetPacketPtr p = Packet(e.opcode, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_EQ(handler.HandlePacket(p), SessionHandleStatus::SessionHandleSuccess) << e.name;
        EXPECT_EQ(p->ReadableSize(), 9) << e.name;
    }
}

TEST_F(HandlerTableTest, PendingHandlersAnswerTwoAndWarnOncePerOpcode) {
    plaf::LogCapture log;
    size_t pending = 0;
    for (const Expected& e : kOpcodes) {
        if (e.empty || kBuilt.count(e.opcode)) continue;
        ++pending;
        for (int round = 0; round < 2; ++round) {
            NetPacketPtr p = Packet(e.opcode, {1, 2, 3, 4, 5, 6, 7, 8, 9});
            EXPECT_EQ(handler.HandlePacket(p), SessionHandleStatus::SessionHandleUnhandle) << e.name;
            EXPECT_EQ(p->ReadableSize(), e.request ? 1 : 9) << e.name;
        }
        std::string line = HandlerNameOf(e.name) + " is not built yet.";
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, line), 1u) << line;
    }
    EXPECT_EQ(pending, 387u - 53u - kBuilt.size());
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), pending);
}

// Every family is built: each server opcode has a working handler or an empty one, none a
// pending one.
TEST_F(HandlerTableTest, NoRegistrationIsPending) {
    std::vector<std::string> pending;
    for (const HandlerRecord& r : HandlerRecords())
        if (r.state == HandlerState::Pending) pending.push_back(r.opcodeName);
    EXPECT_EQ(pending, std::vector<std::string>{});
}

TEST_F(HandlerTableTest, AFillStartsFromEmptyTables) {
    session.Handlers().Register(GAME_OPCODE::CMSG_RPC_INVOKE_RESP,
                                [](NetPacketPtr&) { return SessionHandleStatus::SessionHandleSuccess; });
    handler.InitPacketHandlerTable();
    EXPECT_FALSE(session.Handlers().IsRegistered(28));
}

TEST(HandlersDoc, DocsFileHoldsTheGeneratedTable) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/docs/handlers.md", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::string begin = "<!-- opcode table: generated by tools/handlersdoc, do not edit -->\n";
    const std::string end = "<!-- end of the opcode table -->\n";
    size_t b = doc.find(begin), e = doc.find(end);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(e, std::string::npos);
    EXPECT_EQ(doc.substr(b + begin.size(), e - b - begin.size()), HandlersTableMarkdown())
        << "run build/tools/handlersdoc/handlersdoc docs/handlers.md";
}

} // namespace
