/*
 * Sends the four lucky-draw queries and decodes their replies. Each Send method packs a request,
 * moves the caller's callback into the reply handler, and there runs the matching reader before
 * calling back. Prize ids and the player's own records are handed over without being kept, whereas
 * the all-records lists and the player's rank and score also stay in the manager. Without a
 * session nothing is sent and the callback is not called.
 */
#include "features/commerce/welfare/LuckRotaryManager.h"

#include <limits>
#include <utility>

#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "features/commerce/welfare/WelfareMessages.h"
#include "net/GameSession.h"

namespace {

constexpr int kPrizeIdBytes = 4;

// Reads a 16-bit count and then that many records, each followed by its player name. With a count
// of 3, counting down gives the indexes -3, -2, -1, and otherwise 0, 1, 2.
LuckRotaryManager::ServerLogs ReadLogList(NetBuffer& body, bool countDown) {
    const uint16_t count = body.Read<uint16_t>();
    LuckRotaryManager::ServerLogs list;
    for (uint16_t i = 0; i < count; ++i) {
        LuckRotaryManager::ServerLog entry;
        entry.log.LoadFromBuffer(body);
        entry.playerName = body.Read<std::string>();
        entry.index = countDown ? static_cast<int32_t>(i) - count : static_cast<int32_t>(i);
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

LuckRotaryManager& LuckRotaryManager::Instance() {
    static LuckRotaryManager manager;
    return manager;
}

// The wheel lights the cell of a prize by its id, counted as a signed cell number: an id is
// kept within what that number holds.
std::vector<uint32_t> LuckRotaryManager::ReadPrizeIds(NetBuffer& body) {
    std::vector<uint32_t> ids;
    // The reply has no count, so ids are read while 4 bytes remain: 10 bytes give two ids and the
    // last 2 bytes are left unread.
    while (body.ReadableSize() >= kPrizeIdBytes)
        ids.push_back(servervalue::AtMost<uint32_t>(body.Read<uint32_t>(), std::numeric_limits<int32_t>::max(),
                                                    "reply to CMSG_START_LUCKY_ROLL", "prize id"));
    return ids;
}

void LuckRotaryManager::ReadServerLogs(NetBuffer& body) {
    // The choice list comes first in the reply, so the two reads must keep this order. Each list
    // is copied to its named member and then moved into AllLogs, which is appended to and relies
    // on SendServerLog having emptied it; the choice list is then at 0 and the server list at 1.
    ServerLogs choice = ReadLogList(body, true);
    ServerLogs server = ReadLogList(body, false);
    AllChoiceLogs = choice;
    AllLogs.push_back(std::move(choice));
    AllServerLogs = server;
    AllLogs.push_back(std::move(server));
}

std::vector<lucky_roll_log> LuckRotaryManager::ReadCharLogs(NetBuffer& body) {
    const uint16_t count = body.Read<uint16_t>();
    std::vector<lucky_roll_log> logs;
    for (uint16_t i = 0; i < count; ++i) logs.emplace_back().LoadFromBuffer(body);
    return logs;
}

std::vector<RankingData> LuckRotaryManager::ReadRanking(NetBuffer& body) {
    const uint32_t rank = body.Read<uint32_t>();
    const uint32_t score = body.Read<uint32_t>();
    MyRankingNum = rank;
    MyLuckyRollScore = score;
    std::vector<RankingData> entries;
    while (!body.IsReadableEmpty()) {
        RankingData entry;
        entry.Objguid = ObjGUID(body.Read<uint64_t>());
        entry.PlayerName = body.Read<std::string>();
        entry.LuckRollScore = body.Read<uint32_t>();
        // The whole entry is read before the score is tested, so a dropped one still moves the
        // buffer on to the next. A score of 99 is dropped and 100 is kept.
        if (entry.LuckRollScore >= kRankedScore) entries.push_back(std::move(entry));
    }
    return entries;
}

void LuckRotaryManager::SendStartLuckRotary(uint32_t kind, std::function<void(const std::vector<uint32_t>&)> onPrizes) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgStartLuckyRoll request;
    request.kind = kind;
    session->AsyncRPCInvokeAndCheck(GameSession::PackMessage(request),
                                    [onPrizes = std::move(onPrizes)](NetBuffer& body, bool) {
                                        // The ids are local to the reply handler, so a receiver
                                        // that needs them later has to copy them.
                                        const std::vector<uint32_t> ids = ReadPrizeIds(body);
                                        if (onPrizes) onPrizes(ids);
                                    });
}

void LuckRotaryManager::SendServerLog(std::function<void(const std::vector<ServerLogs>&)> onLogs) {
    // Clearing comes before the session check, so without a session the old records are gone as
    // well.
    AllServerLogs.clear();
    AllChoiceLogs.clear();
    AllLogs.clear();
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->AsyncRPCInvoke(GameSession::PackMessage(CMsgQueryServerLog{}),
                            [this, onLogs = std::move(onLogs)](NetBuffer& body, bool) {
                                ReadServerLogs(body);
                                if (onLogs) onLogs(AllLogs);
                            });
}

void LuckRotaryManager::SendCharLog(std::function<void(const std::vector<lucky_roll_log>&)> onLogs) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->AsyncRPCInvoke(GameSession::PackMessage(CMsgQueryCharLog{}), [onLogs = std::move(onLogs)](NetBuffer& body, bool) {
        const std::vector<lucky_roll_log> logs = ReadCharLogs(body);
        if (onLogs) onLogs(logs);
    });
}

void LuckRotaryManager::SendGetCharRank(std::function<void(const std::vector<RankingData>&)> onRanking) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->AsyncRPCInvoke(GameSession::PackMessage(CMsgCharRankScore{}),
                            [this, onRanking = std::move(onRanking)](NetBuffer& body, bool) {
                                // ReadRanking stores the rank and score first, so the callback can
                                // already read MyRankingNum and MyLuckyRollScore.
                                const std::vector<RankingData> entries = ReadRanking(body);
                                if (onRanking) onRanking(entries);
                            });
}
