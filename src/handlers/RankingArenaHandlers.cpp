/*
 * Decodes ranking pages, boss damage lists, dropped loot and arena messages, and hands the results
 * on in one of three ways. Ranking pages travel whole inside their event and are not stored, boss
 * and arena lists are kept in ActivityMgr with a bare event to announce them, and drop data goes
 * into AppGame's dictionary. Some handlers also call an optional ActivityMgr hook, before the
 * event where there is one. Lists without a count share ReadToEnd, which uses up the rest of the
 * message, so such a list has to be the last thing read.
 */
#include "handlers/RankingArenaHandlers.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/Text4UI.h"
#include "features/activities/ActivityMgr.h"
#include "features/items/PackedItems.h"
#include "features/guild/records/Gang.h"
#include "handlers/HandlerSupport.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"

using handlers::FindController;
using handlers::kHandled;
using handlers::Post;
using handlers::PostRecord;

namespace {

// Records of type T read by `read` until the message ends.
template <class T, class Read> std::vector<T> ReadToEnd(NetBuffer& packet, Read read) {
    // The read function must consume bytes on every call, because the loop ends only when the
    // packet is empty. An empty rest gives an empty vector.
    std::vector<T> rows;
    while (!packet.IsReadableEmpty()) {
        T row;
        read(row, packet);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The header, the own row and the rows of a ranking page, posted as EXAM_RANK_LIST.
template <class Row, class Read, class ReadOwn>
void RankPage(NetBuffer& packet, Read read, ReadOwn readOwn) {
    // Player and guild pages share this header: u8, u32, u32 and bool, in that order.
    const auto subtype = packet.Read<uint8_t>();
    const auto first = packet.Read<uint32_t>();
    const auto second = packet.Read<uint32_t>();
    const auto flag = packet.Read<bool>();
    Row own;
    // The own row stands between the header and the list, so it is read by its own function before
    // ReadToEnd takes everything that is left. It may consume nothing, and own then stays
    // default-constructed.
    readOwn(own, packet);
    std::vector<Row> rows = ReadToEnd<Row>(packet, read);
    // Listeners get six values by position: the four header fields, the own row, then the vector
    // of rows. Changing the order or a type here means changing the listeners as well.
    PostRecord(MPETypes::EXAM_RANK_LIST, 0, {subtype, first, second, flag, std::move(own), std::move(rows)});
}

// 0 stands for no guild, also when the hero has no gang object yet.
uint32_t HeroGuildId() {
    const Hero& hero = Hero::Instance();
    return hero.m_gang ? hero.m_gang->m_selfGangInfo.m_GangId() : 0;
}

} // namespace

void RankingArenaHandlers::Register(PacketHandlerTable& table) {
    using R = RankingArenaHandlers;
    handlers::BindMessages<R>(table, *this,
                              {
                                  {GAME_OPCODE::SMSG_RANK_GET_PLAYER_LIST_RESP, &R::HandleRankGetPlayerListResp},
                                  {GAME_OPCODE::SMSG_RANK_GET_GUILD_LIST_RESP, &R::HandleRankGetGuildListResp},
                                  {GAME_OPCODE::SMSG_PLAYBOSS_RANK, &R::HandlePlaybossRank},
                                  {GAME_OPCODE::SMSG_PLAYBOSS_END, &R::HandlePlaybossEnd},
                                  {GAME_OPCODE::SMSG_RANK_LOOTER, &R::HandleRankLooter},
                                  {GAME_OPCODE::SMSG_TEAM_RANK_LOOTER, &R::HandleTeamRankLooter},
                                  {GAME_OPCODE::SMSG_LEAVE_RANK_LOOTER, &R::HandleLeaveRankLooter},
                                  {GAME_OPCODE::SMSG_LOOT_ITEM, &R::HandleLootItem},
                                  {GAME_OPCODE::SMSG_LOOT_PRIZES, &R::HandleLootPrizes},
                                  {GAME_OPCODE::SMSG_ARENA_QUERY_OPPONENTS_RESP, &R::HandleArenaQueryOpponentsResp},
                                  {GAME_OPCODE::SMSG_ARENA_CHALLENGE_OPPONENT_RESP, &R::HandleArenaChallengeOpponentResp},
                                  {GAME_OPCODE::SMSG_ARENA_QUERY_BATTLE_LOGS_RESP, &R::HandleArenaQueryBattleLogsResp},
                                  {GAME_OPCODE::SMSG_ARENA_QUERY_GLORIES_RESP, &R::HandleArenaQueryGloriesResp},
                                  {GAME_OPCODE::SMSG_ARENA_SYNC_START_TIME, &R::HandleArenaSyncStartTime},
                              });
}

// --- ranking pages ---

SessionHandleStatus RankingArenaHandlers::HandleRankGetPlayerListResp(NetPacketPtr& pck) {
    auto read = [](RankPlayerData& row, NetBuffer& packet) { row.SetPlayerData(packet); };
    // The own row has the same layout as a listed one and is always read, so one function serves
    // for both.
    RankPage<RankPlayerData>(*pck, read, read);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleRankGetGuildListResp(NetPacketPtr& pck) {
    auto read = [](RankGuildData& row, NetBuffer& packet) { row.SetGuildData(packet); };
    auto readOwn = [](RankGuildData& row, NetBuffer& packet) {
        // A hero without a guild has no own row to read, and all records after the header count as
        // listed guilds. Reading one regardless would take the first listed guild for the hero's
        // own. The test for remaining bytes covers a page that ends after its header.
        if (HeroGuildId() != 0 && !packet.IsReadableEmpty()) row.SetGuildData(packet);
    };
    RankPage<RankGuildData>(*pck, read, readOwn);
    return kHandled;
}

// --- the boss fight ---

SessionHandleStatus RankingArenaHandlers::HandlePlaybossRank(NetPacketPtr& /*pck*/) {
    // Nothing is read or stored; the event alone tells listeners that the boss ranking changed.
    Post(MPETypes::BOSS_RANK_UPDATE);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandlePlaybossEnd(NetPacketPtr& pck) {
    const bool result = pck->Read<bool>();
    // True selects Activity_Text3 and false Activity_Text4; the form gets the finished text, not
    // the result.
    const std::string text = DataManager::GetText4UI(result ? Text4UI::Activity_Text3 : Text4UI::Activity_Text4);
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("zov_ActivityEndTipsView", std::make_shared<CodeShare::FormParamter>(text));
    return kHandled;
}

// The looter rows are read and not kept; only the own damage row is.
SessionHandleStatus RankingArenaHandlers::HandleRankLooter(NetPacketPtr& pck) {
    ActivityMgr& activities = ActivityMgr::Instance();
    const auto n = pck->Read<uint32_t>();
    // Drops the team rows of an earlier HandleTeamRankLooter message, so they do not linger beside
    // a list of single looters.
    activities.teamRankLooters.clear();
    if (n != 0) {
        // Each temporary exists only to move the cursor over one row; without these reads
        // LoadSelfData would start at the first looter. With n of 3, three rows are passed and the
        // fourth record is the hero's.
        for (uint32_t i = 0; i < n; ++i) RankLooter().LoadData(*pck);
        activities.selfDamageInfo.LoadSelfData(*pck);
    }
    Post(MPETypes::ENTER_BOSS_AREA);
    return kHandled;
}

// Each team entry reads its members into one looter, which keeps the last member's row.
SessionHandleStatus RankingArenaHandlers::HandleTeamRankLooter(NetPacketPtr& pck) {
    ActivityMgr& activities = ActivityMgr::Instance();
    const auto n = pck->Read<uint32_t>();
    activities.teamRankLooters.clear();
    // Both results are reset before the count is tested, so a message with n of 0 clears the
    // display data and still posts the event.
    activities.selfDamageInfo.ResetData();
    if (n != 0) {
        std::vector<RankLooter> teams;
        for (uint32_t i = 0; i < n; ++i) {
            RankLooter team;
            pck->Read(team.teamMemberSize);
            // The member rows come before the team's own data. For two teams of 3 and 1 members
            // the reads are three members, team data, one member, team data, and then the hero's
            // row.
            for (uint8_t m = 0; m < team.teamMemberSize; ++m) team.LoadData(*pck);
            team.LoadTeamData(*pck);
            teams.push_back(std::move(team));
        }
        SelfDamageInfo self;
        self.LoadSelfData(*pck);
        // The teams and the hero's row are built in locals and stored together once the whole
        // message has been read.
        activities.teamRankLooters = std::move(teams);
        activities.selfDamageInfo = self;
    }
    Post(MPETypes::ENTER_BOSS_AREA);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleLeaveRankLooter(NetPacketPtr& pck) {
    const auto a = pck->Read<int8_t>();
    const auto b = pck->Read<bool>();
    // The hook may be unset. It runs before the event, which is posted either way.
    if (const auto& hook = ActivityMgr::Instance().onLeaveBossRange) hook(a, b);
    Post(MPETypes::LEAVE_BOSS_AREA);
    return kHandled;
}

// --- dropped loot ---

SessionHandleStatus RankingArenaHandlers::HandleLootItem(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    auto* controller = FindController<StaticObjectController>(guid, "HandleLootItem");
    auto* object = controller ? controller->GetLocatable<StaticObject>() : nullptr;
    if (!object) return kHandled;
    // The object reads the rest of the message itself, so the controller can refresh the display
    // only after this call.
    object->ReadFromLootPrizesAppearancePacket(*pck);
    controller->RefreshLootPrizes(*object);
    AppGame* app = AppGame::Instance();
    const auto& drop = object->GetDropItemData();
    // The first entry for a guid is kept: a repeated message updates the object and its display
    // but not the dictionary, until HandleLootPrizes removes the entry. The dictionary gets its
    // own copy of the drop data.
    if (app && drop && !app->m_DropItemDir.count(guid)) app->m_DropItemDir.emplace(guid, *drop);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleLootPrizes(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    // Only the dictionary entry goes; the world object is not touched. A guid that was never
    // entered is ignored.
    if (AppGame* app = AppGame::Instance()) app->m_DropItemDir.erase(guid);
    return kHandled;
}

// --- the arena ---

SessionHandleStatus RankingArenaHandlers::HandleArenaQueryOpponentsResp(NetPacketPtr& pck) {
    ArenaPlayerInfo player;
    // The player's own record leads the message and must be read before ReadToEnd takes the
    // remainder as opponents.
    player.LoadPlayerInfo(*pck);
    auto members = ReadToEnd<ArenaMember>(*pck, [](ArenaMember& member, NetBuffer& packet) {
        member.LoadOpponentsInfo(packet);
        // Works on fields of the member and takes nothing from the packet, so it does not shift
        // the next record. It has to follow LoadOpponentsInfo, which reads the member.
        PackedItems::Read(member.allEffectItems, member.EffectItemList);
    });
    ActivityMgr& activities = ActivityMgr::Instance();
    activities.arenaPlayer = player;
    activities.arenaMembersList = std::move(members);
    Post(MPETypes::ARENA_INFO_UPDATE);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleArenaChallengeOpponentResp(NetPacketPtr& pck) {
    const auto a = pck->Read<uint32_t>();
    const auto b = pck->Read<uint32_t>();
    const auto c = pck->Read<bool>();
    // The hook takes the bool first, although it comes last on the wire. No event is posted, so
    // without a hook the result goes nowhere.
    if (const auto& hook = ActivityMgr::Instance().OnFinishedChallenge) hook(c, a, b);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleArenaQueryBattleLogsResp(NetPacketPtr& pck) {
    // The new list replaces the old one whole, so an answer without logs empties it.
    ActivityMgr::Instance().battle_LogList =
        ReadToEnd<BattleLogContent>(*pck, [](BattleLogContent& log, NetBuffer& packet) { log.Load(packet); });
    Post(MPETypes::ARENA_UPDATEBATTLELOGS);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleArenaQueryGloriesResp(NetPacketPtr& pck) {
    ActivityMgr::Instance().arenaGloriesInfos =
        ReadToEnd<ArenaGloriesInfo>(*pck, [](ArenaGloriesInfo& glory, NetBuffer& packet) {
            glory.LoadInfo(packet);
            PackedItems::Read(glory.allEffectItems, glory.equiList);
        });
    // The opponents answer posts this same event, so a listener cannot tell from it which of the
    // two lists has changed.
    Post(MPETypes::ARENA_INFO_UPDATE);
    return kHandled;
}

SessionHandleStatus RankingArenaHandlers::HandleArenaSyncStartTime(NetPacketPtr& pck) {
    const auto a = pck->Read<uint32_t>();
    const auto b = pck->Read<bool>();
    // The hook gets both values; ARENA_START carries neither, so a listener of the event alone
    // learns only that the message came.
    if (const auto& hook = ActivityMgr::Instance().OnStartFight) hook(a, b);
    Post(MPETypes::ARENA_START);
    return kHandled;
}
