// The activity request builders. Each sends its request as an RPC through the game session;
// the callback runs once on the main thread with err 0 and the reply, or with the error (1
// time-out, 2 disconnected). Without a session nothing is sent and nothing runs.
#pragma once

#include <cstdint>
#include <functional>

class NetBuffer;

namespace ActivityRequests {

using Reply = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;

void SendGetAllActivityInfo(Reply cb);                                      // 369
void SendVipServiceGetAll(Reply cb);                                        // 366
void SendGetOneVipService(uint32_t type, Reply cb);                         // 367
void SendBuyVipService(uint32_t type, uint8_t costType, Reply cb);          // 368
void SendReceiveLivenessPrize(uint32_t liveness, Reply cb);                 // 371
void SendWipeOut(uint32_t activityId, Reply cb);                            // 372
void SendFindResource(uint32_t activityId, uint8_t type, Reply cb);         // 373
void SendUnlockButler(uint32_t id, uint8_t type, Reply cb);                 // 374
// 370, whose callback runs only on success (a failure is only logged).
void SendGetOneActivity(uint32_t id, std::function<void(NetBuffer& reply, bool eof)> cb);

// One-way: the talk status of an NPC (144) and the instance join requests.
void SendSyncNpcTalkStatus(uint64_t npcGuid, bool isTalking);
void SendDemonSquareJoin(uint64_t npcGuid);       // 694
void SendBloodyCastleJoin(uint64_t npcGuid);      // 702
void SendPhantomTempleJoin(uint64_t npcGuid);     // 715
void SendSoulSquareJoin(uint64_t npcGuid);        // 720
void SendImperialFortressJoin(uint64_t npcGuid);  // 771
void SendExitRedFortress();                       // 713
void SendFakeDemonSquareJoin(uint32_t questId);   // 698
void SendFakeDemonSquareQuit();                   // 699
// One-way ranking pages: 285 (the ranking windows' signed and the achievement window's
// unsigned builder) and 287, which adds the hero's own guild id.
void SendRankingListData(uint8_t rank, int32_t index, int32_t count);
void SendRankGetPlayerList(uint8_t subType, uint32_t startIndex, uint32_t getCountMax);
void SendRankGetGuildList(uint8_t subType, uint32_t startIndex, uint32_t getCountMax);
// 829: a ranked player's details; the callback runs once with the reply or the error.
void SendRPCRankingListPlayerData(uint32_t playerId, Reply cb);

// The arena: one-way 388, 389, 391 (a battle's time), 392 (the opponent's rank), 394 and
// 396; the award RPCs 398, 399 and 400, whose replies the callback reads.
void SendArenaRefreshOpponents();
void SendArenaQueryOpponents();
void SendArenaRevengeOpponent(int64_t battleTime);
void SendArenaChallengeOpponent(uint32_t rankVal);
void SendArenaQueryBattleLogs();
void SendArenaQueryGlories();
void SendDrawRewardStatus(Reply cb);
void SendGetArenaDailyAwards(Reply cb);
void SendGetArenaWeekAwards(Reply cb);

// 586: claims an achievement's reward; the reply holds an i32 result.
void SendGetAchievementAwards(uint32_t achievementId, Reply cb);

// The maze, the refine tower, the Wolf Spirit Fortress points and the world boss maps.
// `Body` callbacks run only on success (a failure is only logged by the session).
using Body = std::function<void(NetBuffer& reply, bool eof)>;
void SendMazeJoin(uint32_t layer);                        // 757
void SendMazeGetPlayerCount(uint32_t layer, Body cb);     // 758, the reply's i32 result checked
void SendRefineTowerJoin(uint64_t npcGuid);               // 774
void SendGetRefineTowerInfo(Body cb);                     // 775
void SendRefineTeleportToNext();                          // 776
void SendWolfSoulGetPoint(Reply cb);                      // 732
void SendGetWorldBossInfo(uint32_t kind, Body cb);        // 834

} // namespace ActivityRequests
