// The activity requests. Answered through the RPC layer: the service and activity queries and
// claims (366 to 374), another player's info (829), the arena's award draws (398 to 400), the
// achievement awards (586), the maze layer's over flag (758), the refine tower's info (775), the
// Wolf Spirit Fortress points (732) and the world boss info (834). One-way: the NPC talk status,
// the instance joins, the red fortress leave, the fake demon square's join and quit, the ranking
// lists (285, 287), the arena's opponent, revenge, challenge, battle-log and glory requests (388,
// 389, 391, 392, 394, 396), the maze join (757) and the tower's teleport to the next floor (776).
#pragma once

#include "features/activities/VipServiceInfo.h"
#include "net/NetMessage.h"

// 366 and 369: every service counter, every progress record; empty bodies.
struct CMsgVipServiceGetAll : NetMessage {
#define CMSGEMPTY_ACTIVITY_FIELDS(F)
    NET_MESSAGE(CMsgVipServiceGetAll, CMSG_VIP_SERVICE_GET_ALL, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgActivityGetAll : NetMessage {
    NET_MESSAGE(CMsgActivityGetAll, CMSG_ACTIVITY_GET_ALL, CMSGEMPTY_ACTIVITY_FIELDS)
};

// 367, 370, 372: one service or activity by its id.
#define CMSGACTIVITYID_FIELDS(F) F(id, u32)
struct CMsgVipServiceGetOne : NetMessage {
    NET_MESSAGE(CMsgVipServiceGetOne, CMSG_VIP_SERVICE_GET_ONE, CMSGACTIVITYID_FIELDS)
};
struct CMsgActivityGetOne : NetMessage {
    NET_MESSAGE(CMsgActivityGetOne, CMSG_ACTIVITY_GET_ONE, CMSGACTIVITYID_FIELDS)
};
struct CMsgActivityWipeOut : NetMessage {
    NET_MESSAGE(CMsgActivityWipeOut, CMSG_ACTIVITY_WIPE_OUT, CMSGACTIVITYID_FIELDS)
};

// 368: buys entries of a service, paid by money (1) or items (2).
struct CMsgVipServiceBuy : NetMessage {
#define CMSGVIPSERVICEBUY_FIELDS(F) F(id, u32) F(costType, u8)
    NET_MESSAGE(CMsgVipServiceBuy, CMSG_VIP_SERVICE_BUY, CMSGVIPSERVICEBUY_FIELDS)
};

// 371: claims the liveness box of this threshold.
struct CMsgActivityReceiveLivenessPrize : NetMessage {
#define CMSGACTIVITYRECEIVELIVENESSPRIZE_FIELDS(F) F(liveness, u32)
    NET_MESSAGE(CMsgActivityReceiveLivenessPrize, CMSG_ACTIVITY_RECEIVE_LIVENESS_PRIZE,
                CMSGACTIVITYRECEIVELIVENESSPRIZE_FIELDS)
};

// 373: retrieves the missed resources of an activity, normally (1) or perfectly (2).
struct CMsgActivityFindResource : NetMessage {
#define CMSGACTIVITYFINDRESOURCE_FIELDS(F) F(activityId, u32) F(kind, u8)
    NET_MESSAGE(CMsgActivityFindResource, CMSG_ACTIVITY_FIND_RESOURCE, CMSGACTIVITYFINDRESOURCE_FIELDS)
};

// 374: unlocks the activity agent with this offer row, by item (1) or money (2).
struct CMsgActivityUnlockButler : NetMessage {
#define CMSGACTIVITYUNLOCKBUTLER_FIELDS(F) F(id, u32) F(type, u8)
    NET_MESSAGE(CMsgActivityUnlockButler, CMSG_ACTIVITY_UNLOCK_BUTLER, CMSGACTIVITYUNLOCKBUTLER_FIELDS)
};

// 144: the player is still (true) or no longer (false) talking to this NPC.
struct CMsgSyncTalkStatus : NetMessage {
#define CMSGSYNCTALKSTATUS_FIELDS(F) F(npcId, objguid) F(isTalking, bool)
    NET_MESSAGE(CMsgSyncTalkStatus, CMSG_SYNC_TALK_STATUS, CMSGSYNCTALKSTATUS_FIELDS)
};

// 694, 702, 715, 720, 771: joins the instance of the NPC.
#define CMSGINSTANCEJOIN_FIELDS(F) F(npcGuid, objguid)
struct CMsgDemonSquareJoin : NetMessage {
    NET_MESSAGE(CMsgDemonSquareJoin, CMSG_DEMONSQUARE_JOIN, CMSGINSTANCEJOIN_FIELDS)
};
struct CMsgBloodyCastleJoin : NetMessage {
    NET_MESSAGE(CMsgBloodyCastleJoin, CMSG_BLOODYCASTLE_JOIN, CMSGINSTANCEJOIN_FIELDS)
};
struct CMsgPhantomTempleJoin : NetMessage {
    NET_MESSAGE(CMsgPhantomTempleJoin, CMSG_PHANTOMTEMPLE_JOIN, CMSGINSTANCEJOIN_FIELDS)
};
struct CMsgSoulSquareJoin : NetMessage {
    NET_MESSAGE(CMsgSoulSquareJoin, CMSG_SOULSQUARE_JOIN, CMSGINSTANCEJOIN_FIELDS)
};
struct CMsgImperialFortressJoin : NetMessage {
    NET_MESSAGE(CMsgImperialFortressJoin, CMSG_IMPERIALFORTRESS_JOIN, CMSGINSTANCEJOIN_FIELDS)
};

// 713: leaves Red Fortress after its result; no fields.
struct CMsgRedFortressLeave : NetMessage {
#define CMSGREDFORTRESSLEAVE_FIELDS(F)
    NET_MESSAGE(CMsgRedFortressLeave, CMSG_REDFORTRESS_LEAVE, CMSGREDFORTRESSLEAVE_FIELDS)
};

// 698: enters the quest-driven Zuvuz Uvavor of this quest type; 699: quits it after its result.
struct CMsgFakeDemonSquareJoin : NetMessage {
#define CMSGFAKEDEMONSQUAREJOIN_FIELDS(F) F(questId, u32)
    NET_MESSAGE(CMsgFakeDemonSquareJoin, CMSG_FAKEDEMONSQUARE_JOIN, CMSGFAKEDEMONSQUAREJOIN_FIELDS)
};
struct CMsgFakeDemonSquareQuit : NetMessage {
#define CMSGFAKEDEMONSQUAREQUIT_FIELDS(F)
    NET_MESSAGE(CMsgFakeDemonSquareQuit, CMSG_FAKEDEMONSQUARE_QUIT, CMSGFAKEDEMONSQUAREQUIT_FIELDS)
};

// 285: a page of a player ranking (RANK_SUBTYPE of a player list, start index, count). Both
// builders write it; the achievement window's writes the two numbers unsigned, with the
// same bytes.
struct CMsgRankGetPlayerList : NetMessage {
#define CMSGRANKGETPLAYERLIST_FIELDS(F) F(subType, u8) F(startIndex, i32) F(count, i32)
    NET_MESSAGE(CMsgRankGetPlayerList, CMSG_RANK_GET_PLAYER_LIST, CMSGRANKGETPLAYERLIST_FIELDS)
};

// 287: a page of a guild ranking, with the hero's own guild id (0 without a guild).
struct CMsgRankGetGuildList : NetMessage {
#define CMSGRANKGETGUILDLIST_FIELDS(F) F(ownGuildId, u32) F(subType, u8) F(startIndex, u32) F(count, u32)
    NET_MESSAGE(CMsgRankGetGuildList, CMSG_RANK_GET_GUILD_LIST, CMSGRANKGETGUILDLIST_FIELDS)
};

// 829 (RPC): one ranked player's details and equipment.
struct CMsgGetOtherPlayerInfo : NetMessage {
#define CMSGGETOTHERPLAYERINFO_FIELDS(F) F(playerId, u32)
    NET_MESSAGE(CMsgGetOtherPlayerInfo, CMSG_GET_OTHER_PLAYER_INFO, CMSGGETOTHERPLAYERINFO_FIELDS)
};

// The arena: 388 new opponents, 389 the opponents (answered by 390), 394 the battle log
// (395), 396 the glories (397), all empty; 391 revenge on the battle of this time; 392
// challenge the opponent of this rank (393). 398 to 400 (RPC, empty): the award status, the
// daily and the weekly awards.
struct CMsgArenaRefreshOpponents : NetMessage {
    NET_MESSAGE(CMsgArenaRefreshOpponents, CMSG_ARENA_REFRESH_OPPONENTS, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaQueryOpponents : NetMessage {
    NET_MESSAGE(CMsgArenaQueryOpponents, CMSG_ARENA_QUERY_OPPONENTS, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaRevengeOpponent : NetMessage {
#define CMSGARENAREVENGEOPPONENT_FIELDS(F) F(battleTime, i64)
    NET_MESSAGE(CMsgArenaRevengeOpponent, CMSG_ARENA_REVENGE_OPPONENT, CMSGARENAREVENGEOPPONENT_FIELDS)
};
struct CMsgArenaChallengeOpponent : NetMessage {
#define CMSGARENACHALLENGEOPPONENT_FIELDS(F) F(rankVal, u32)
    NET_MESSAGE(CMsgArenaChallengeOpponent, CMSG_ARENA_CHALLENGE_OPPONENT, CMSGARENACHALLENGEOPPONENT_FIELDS)
};
struct CMsgArenaQueryBattleLogs : NetMessage {
    NET_MESSAGE(CMsgArenaQueryBattleLogs, CMSG_ARENA_QUERY_BATTLE_LOGS, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaQueryGlories : NetMessage {
    NET_MESSAGE(CMsgArenaQueryGlories, CMSG_ARENA_QUERY_GLORIES, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaDrawStatus : NetMessage {
    NET_MESSAGE(CMsgArenaDrawStatus, CMSG_ARENA_DRAW_STATUS, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaDrawDayAwards : NetMessage {
    NET_MESSAGE(CMsgArenaDrawDayAwards, CMSG_ARENA_DRAW_DAY_AWARDS, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgArenaDrawWeekAwards : NetMessage {
    NET_MESSAGE(CMsgArenaDrawWeekAwards, CMSG_ARENA_DRAW_WEEK_AWARDS, CMSGEMPTY_ACTIVITY_FIELDS)
};

// 586 (RPC): claims the reward of this achievement; the reply is an i32 result, 0 success.
struct CMsgGetAchievementAwards : NetMessage {
#define CMSGGETACHIEVEMENTAWARDS_FIELDS(F) F(achievementId, u32)
    NET_MESSAGE(CMsgGetAchievementAwards, CMSG_GET_ACHIEVEMENT_AWARDS, CMSGGETACHIEVEMENTAWARDS_FIELDS)
};

// The maze: 757 joins this layer (1-based); 758 (RPC, result checked) asks whether the
// player is over the layer's entries, answered by a bool.
#define CMSGMAZELAYER_FIELDS(F) F(layer, u32)
struct CMsgMazeJoin : NetMessage {
    NET_MESSAGE(CMsgMazeJoin, CMSG_MAZE_JOIN, CMSGMAZELAYER_FIELDS)
};
struct CMsgMazeGetPlayerCount : NetMessage {
    NET_MESSAGE(CMsgMazeGetPlayerCount, CMSG_MAZE_GET_PLAYER_COUNT, CMSGMAZELAYER_FIELDS)
};

// The refine tower: 774 joins at this NPC; 775 (RPC, empty) the tower's state, answered by
// u32 players, u32 status, u32 stage, u64 pass time; 776 (empty) on to the next stage.
struct CMsgRefineTowerJoin : NetMessage {
    NET_MESSAGE(CMsgRefineTowerJoin, CMSG_REFINE_TOWER_JOIN, CMSGINSTANCEJOIN_FIELDS)
};
struct CMsgGetRefineTowerInfo : NetMessage {
    NET_MESSAGE(CMsgGetRefineTowerInfo, CMSG_GET_REFINE_TOWER_INFO, CMSGEMPTY_ACTIVITY_FIELDS)
};
struct CMsgRefineTeleportToNext : NetMessage {
    NET_MESSAGE(CMsgRefineTeleportToNext, CMSG_REFINE_TELEPORT_TO_NEXT, CMSGEMPTY_ACTIVITY_FIELDS)
};

// The Wolf Spirit Fortress kill points (732, RPC, empty): a u32, or an empty reply for 0.
struct CMsgWolfSpirtSortressGetPoint : NetMessage {
    NET_MESSAGE(CMsgWolfSpirtSortressGetPoint, CMSG_WOLFSPIRTSORTRESS_GETPOINT, CMSGEMPTY_ACTIVITY_FIELDS)
};

// 834 (RPC): the maps of the world boss event of this kind; answered like 833.
struct CMsgGetWorldBossInfo : NetMessage {
#define CMSGGETWORLDBOSSINFO_FIELDS(F) F(kind, u32)
    NET_MESSAGE(CMsgGetWorldBossInfo, CMSG_GET_WORLD_BOSS_INFO, CMSGGETWORLDBOSSINFO_FIELDS)
};

using ActivityMessageTypes =
    netmsg::TypeList<VipServiceInfo, CMsgVipServiceGetAll, CMsgActivityGetAll, CMsgVipServiceGetOne, CMsgActivityGetOne,
                     CMsgActivityWipeOut, CMsgVipServiceBuy, CMsgActivityReceiveLivenessPrize,
                     CMsgActivityFindResource, CMsgActivityUnlockButler, CMsgSyncTalkStatus, CMsgDemonSquareJoin,
                     CMsgBloodyCastleJoin, CMsgPhantomTempleJoin, CMsgSoulSquareJoin, CMsgImperialFortressJoin,
                     CMsgRedFortressLeave, CMsgFakeDemonSquareJoin, CMsgFakeDemonSquareQuit, CMsgRankGetPlayerList,
                     CMsgRankGetGuildList, CMsgGetOtherPlayerInfo, CMsgArenaRefreshOpponents,
                     CMsgArenaQueryOpponents, CMsgArenaRevengeOpponent, CMsgArenaChallengeOpponent,
                     CMsgArenaQueryBattleLogs, CMsgArenaQueryGlories, CMsgArenaDrawStatus, CMsgArenaDrawDayAwards,
                     CMsgArenaDrawWeekAwards, CMsgGetAchievementAwards, CMsgMazeJoin, CMsgMazeGetPlayerCount,
                     CMsgRefineTowerJoin, CMsgGetRefineTowerInfo, CMsgRefineTeleportToNext,
                     CMsgWolfSpirtSortressGetPoint, CMsgGetWorldBossInfo>;
