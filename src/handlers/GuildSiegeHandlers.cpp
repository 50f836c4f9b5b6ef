/*
 * Routes guild, camp-rank and siege packets to the models that read them. Most guild answers go
 * through ToGang, which fetches the local player's guild model and hands it the whole unread
 * packet, so their layout is known only to the Gang reader named in the call. The siege handlers
 * do the same with the SiegeWarMgr singleton. A few handlers read fields themselves, to open the
 * invitation box, show a prompt, update another player's guild data or post the rank list. Every
 * handler answers kHandled, even when its model is missing.
 */
#include "handlers/GuildSiegeHandlers.h"

#include <any>
#include <string>
#include <vector>

#include "control/PlayerController.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GuildSupport.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "net/GameSession.h"
#include "ui/MessageManager.h"
#include "world/CharacterRecords.h"

namespace {

using handlers::kHandled;
using Op = GAME_OPCODE;

// kInviteText is formatted with the inviter's name and then the guild's; kInviteAnswerText with
// the player's name and one of the two captions below.
constexpr uint32_t kInviteText = 5638, kInviteAnswerText = 5639;
constexpr uint32_t kAcceptText = 6281, kGuildSiegeHandlersRefuseText = 6282;

// The local player's guild model, or null with a warning naming the handler.
Gang* HeroGang(const char* handler) {
    // The pointer is borrowed: the hero's m_gang keeps ownership, so callers use it within the
    // handler and do not store it.
    Gang* gang = Hero::Instance().m_gang.get();
    if (!gang) plaf::Log::Warning(std::string(handler) + ": the local player has no guild model; ignored.");
    return gang;
}

// Hands the whole message to the model's reader.
SessionHandleStatus ToGang(NetPacketPtr& pck, void (Gang::*reader)(NetBuffer&), const char* handler) {
    // The reader is a pointer to a Gang member function, so one helper serves every message that
    // needs nothing but the model. Without a model the packet stays unread, which is reported by
    // HeroGang's warning and not by the returned status.
    if (Gang* gang = HeroGang(handler)) (gang->*reader)(*pck);
    return kHandled;
}

} // namespace

void GuildSiegeHandlers::Register(PacketHandlerTable& table) {
    // The pairs deduce to one type because the handlers share one signature. A new handler needs
    // its declaration in the class and a pair here; without the pair its opcode is not bound by
    // this family.
    for (const auto& [opcode, handler] : {
             std::pair{Op::SMSG_GUILD_CREATE_RESP, &GuildSiegeHandlers::HandleGuildCreateResp},
             std::pair{Op::SMSG_GUILD_RENAME_RESP, &GuildSiegeHandlers::HandleGuildRenameResp},
             std::pair{Op::SMSG_GUILD_INVITE, &GuildSiegeHandlers::HandleGuildInvite},
             std::pair{Op::SMSG_GUILD_INVITE_RESP, &GuildSiegeHandlers::HandleGuildInviteResp},
             std::pair{Op::SMSG_GUILD_APPLY, &GuildSiegeHandlers::HandleGuildApply},
             std::pair{Op::SMSG_GUILD_APPLY_RESP, &GuildSiegeHandlers::HandleGuildApplyResp},
             std::pair{Op::SMSG_GUILD_LEAVE_RESP, &GuildSiegeHandlers::HandleGuildLeaveResp},
             std::pair{Op::SMSG_GUILD_KICK_RESP, &GuildSiegeHandlers::HandleGuildKickResp},
             std::pair{Op::SMSG_GUILD_RISE_RESP, &GuildSiegeHandlers::HandleGuildRiseResp},
             std::pair{Op::SMSG_GUILD_TRANSFER_RESP, &GuildSiegeHandlers::HandleGuildTransferResp},
             std::pair{Op::SMSG_GUILD_DISBAND_RESP, &GuildSiegeHandlers::HandleGuildDisbandResp},
             std::pair{Op::SMSG_GUILD_CHANGE_NOTICE_RESP, &GuildSiegeHandlers::HandleGuildChangeNoticeResp},
             std::pair{Op::SMSG_GUILD_CHANGE_SLOGAN_RESP, &GuildSiegeHandlers::HandleGuildChangeSloganResp},
             std::pair{Op::SMSG_GUILD_CHANGE_AUTO_JOIN_RESP, &GuildSiegeHandlers::HandleGuildChangeAutoJoinResp},
             std::pair{Op::SMSG_GUILD_APPLY_CANCEL_RESP, &GuildSiegeHandlers::HandleGuildApplyCancelResp},
             std::pair{Op::SMSG_GUILD_SEARCH_RESP, &GuildSiegeHandlers::HandleGuildSearchResp},
             std::pair{Op::SMSG_GUILD_GET_LIST_RESP, &GuildSiegeHandlers::HandleGuildGetListResp},
             std::pair{Op::SMSG_GUILD_GET_INFO_RESP, &GuildSiegeHandlers::HandleGuildGetInfoResp},
             std::pair{Op::SMSG_GUILD_GET_MEMBER_RESP, &GuildSiegeHandlers::HandleGuildGetMemberResp},
             std::pair{Op::SMSG_GUILD_GET_ONE_MEMBER_RESP, &GuildSiegeHandlers::HandleGuildGetOneMemberResp},
             std::pair{Op::SMSG_GUILD_GET_APPLY_RESP, &GuildSiegeHandlers::HandleGuildGetApplyResp},
             std::pair{Op::SMSG_GUILD_UNION, &GuildSiegeHandlers::HandleGuildUnion},
             std::pair{Op::SMSG_GUILD_UNION_RESP, &GuildSiegeHandlers::HandleGuildUnionResp},
             std::pair{Op::SMSG_GUILD_HOSTILE_RESP, &GuildSiegeHandlers::HandleGuildHostileResp},
             std::pair{Op::SMSG_GUILD_SOCIAL_REMOVE_RESP, &GuildSiegeHandlers::HandleGuildSocialRemoveResp},
             std::pair{Op::SMSG_GUILD_AUTO_JOIN, &GuildSiegeHandlers::HandleGuildAutoJoin},
             std::pair{Op::SMSG_GUILD_SYNC_PLAYER_INFO, &GuildSiegeHandlers::HandleGuildSyncPlayerInfo},
             std::pair{Op::SMSG_GET_CAMP_RANK_INFO_RESP, &GuildSiegeHandlers::HandleGetCampRankInfoResp},
             std::pair{Op::SMSG_SIEGEWAR_INTENSIFY_INFO, &GuildSiegeHandlers::HandleSiegewarIntensifyInfo},
             std::pair{Op::SMSG_SIEGEWAR_BATTLE_INFO, &GuildSiegeHandlers::HandleSiegewarBattleInfo},
             std::pair{Op::SMSG_SIEGEWAR_INFO, &GuildSiegeHandlers::HandleSiegewarInfo},
             std::pair{Op::SMSG_SIEGEWAR_PLAYINFO, &GuildSiegeHandlers::HandleSiegewarPlayinfo},
             std::pair{Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP, &GuildSiegeHandlers::HandleSiegewarGuildGetNameResp},
         })
        table.Register(opcode, handler);
}

// --- membership and invitations ---

SessionHandleStatus GuildSiegeHandlers::HandleGuildCreateResp(NetPacketPtr& pck) {
    // The string is used only in HeroGang's warning. The compiler does not tie it to the method,
    // so it has to be changed by hand when the method is renamed.
    return ToGang(pck, &Gang::HandleCreateGang, "HandleGuildCreateResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildInvite(NetPacketPtr& pck) {
    auto gangId = pck->Read<uint32_t>();
    auto gangName = pck->Read<std::string>();
    // This number is not used, but it stands between the two names and must be read for the
    // inviter's name to start at the right byte.
    pck->Read<uint32_t>();
    auto inviterName = pck->Read<std::string>();
    // Shared by both buttons. It runs when the player decides, long after the packet was read, so
    // it holds the guild id by value and looks up the session and the player's uid at that moment.
    // If the session is gone by then, no answer is sent.
    auto answer = [gangId](bool agreed) {
        if (GameSession* session = GameSession::Instance())
            session->SendRespInviteGang(guildsupport::LocalPlayerUid(), gangId, agreed);
    };
    // Both outcomes send something: accept calls answer(true), refuse calls answer(false), so the
    // server learns of a refusal too.
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kInviteText, {inviterName, gangName}), DataManager::GetText4UI(kAcceptText),
        [answer](MessageBox*) { answer(true); }, DataManager::GetText4UI(kGuildSiegeHandlersRefuseText),
        [answer](MessageBox*) { answer(false); }, nullptr, nullptr, true, false);
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildInviteResp(NetPacketPtr& pck) {
    // Skipped to reach the name; the prompt does not use it.
    pck->Read<uint32_t>();
    auto playerName = pck->Read<std::string>();
    auto agreed = pck->Read<bool>();
    // Uses the same captions as the buttons of the invitation box, so the inviter reads the very
    // word the other player chose: agreed true picks kAcceptText, false the refuse text.
    handlers::Prompt(kInviteAnswerText, {playerName, DataManager::GetText4UI(agreed ? kAcceptText : kGuildSiegeHandlersRefuseText)});
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildApply(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGangApply, "HandleGuildApply");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildApplyResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGangApplyResp, "HandleGuildApplyResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildLeaveResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleLeaveGang, "HandleGuildLeaveResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildKickResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleKickFromGang, "HandleGuildKickResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildDisbandResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildDisbandResp, "HandleGuildDisbandResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildApplyCancelResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGangCancelApply, "HandleGuildApplyCancelResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildAutoJoin(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildAutoJoin, "HandleGuildAutoJoin");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildSyncPlayerInfo(NetPacketPtr& pck) {
    // The packet can concern any player in the world, not just the hero, so the target is found by
    // its id and not through HeroGang.
    auto guid = pck->Read<ObjGUID>();
    PlayerController* controller = handlers::ControllerOf<PlayerController>(guid);
    // The remaining fields are read only when the player is found; otherwise they stay unread in
    // the packet.
    if (Player* player = controller ? controller->player() : nullptr) {
        auto gangId = pck->Read<uint32_t>();
        auto title = pck->Read<int8_t>();
        auto gangName = pck->Read<std::string>();
        // A player's guild model is created on the first sync. A later sync keeps the object and
        // overwrites just the three fields below, so whatever else it holds survives.
        if (!player->m_gang) player->m_gang = std::make_unique<Gang>();
        // The id and the name are set by calling the member with a value; called without one, as
        // in HandleGuildRiseResp, m_selfGangId gives the id back. The title is a plain field.
        player->m_gang->m_selfGangId(gangId);
        player->m_gang->m_selfGangTitle = title;
        player->m_gang->m_selfGangName(gangName);
    }
    // Posted even when the player was not found, and without saying whom the packet was about, so
    // listeners have to refresh from the models.
    handlers::Post(MPETypes::PlayerRefreshGanginfo);
    return kHandled;
}

// --- posts, notices and settings ---

SessionHandleStatus GuildSiegeHandlers::HandleGuildRenameResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildChangeName, "HandleGuildRenameResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildRiseResp(NetPacketPtr& pck) {
    // Does not use ToGang because the model is needed again afterwards, for the guild id of the
    // request.
    Gang* gang = HeroGang("HandleGuildRiseResp");
    if (!gang) return kHandled;
    gang->HandleRiseTitle(*pck);
    // After the model has read the change, the member list is asked for again. The request goes
    // out whatever HandleRiseTitle made of the packet, and is left out only when there is no
    // session.
    if (GameSession* session = GameSession::Instance()) session->SendGetGangMember(gang->m_selfGangId());
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildTransferResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildTransferResp, "HandleGuildTransferResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildChangeNoticeResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildChangeNotice, "HandleGuildChangeNoticeResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildChangeSloganResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildChangeNotice, "HandleGuildChangeSloganResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildChangeAutoJoinResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleChangeJoinReq, "HandleGuildChangeAutoJoinResp");
}

// --- lists and members ---

SessionHandleStatus GuildSiegeHandlers::HandleGuildSearchResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleSearchGang, "HandleGuildSearchResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildGetListResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGetGangList, "HandleGuildGetListResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildGetInfoResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGetGangInfo, "HandleGuildGetInfoResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildGetMemberResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGetGangMember, "HandleGuildGetMemberResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildGetOneMemberResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGetOneGangMember, "HandleGuildGetOneMemberResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildGetApplyResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGetGangApplyMember, "HandleGuildGetApplyResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGetCampRankInfoResp(NetPacketPtr& pck) {
    auto rankNum = pck->Read<uint32_t>();
    // Not interpreted here, only passed on with the event.
    auto value2 = pck->Read<uint32_t>();
    std::vector<Character> characters;
    // The packet carries no count: records follow each other up to its end, so each ReadNetPacket
    // must consume exactly one record. A packet of just the two numbers, 8 bytes, gives an empty
    // list and is still stored and posted.
    while (pck->ReadableSize() > 0) {
        // A fresh object for each round, so no field of the previous record can carry over; it is
        // then moved into the list, which avoids copying it.
        Character character;
        character.ReadNetPacket(*pck);
        characters.push_back(std::move(character));
    }
    // Stored before the event goes out, so a listener that reads the hero's CampRankNum finds the
    // new rank. This needs no guild model.
    Hero::Instance().CampRankNum = rankNum;
    // The record holds the rank, the second number and the whole list in this order; changing the
    // order or a type here means changing the listeners as well.
    handlers::PostRecord(MPETypes::FAMILY_RANK_INFO_REFRESH, 0, {rankNum, value2, characters});
    return kHandled;
}

// --- alliances and hostilities ---

SessionHandleStatus GuildSiegeHandlers::HandleGuildUnion(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGangUnion, "HandleGuildUnion");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildUnionResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildUnionResp, "HandleGuildUnionResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildHostileResp(NetPacketPtr& pck) {
    return ToGang(pck, &Gang::HandleGuildHostileResp, "HandleGuildHostileResp");
}

SessionHandleStatus GuildSiegeHandlers::HandleGuildSocialRemoveResp(NetPacketPtr& pck) {
    // Posted ahead of ToGang, so the event goes out even when the hero has no guild model and the
    // packet is ignored.
    handlers::Post(MPETypes::WARALLIANCE_DIPLOMACY_OPERATION);
    return ToGang(pck, &Gang::HandleGuildSocialRemoveResp, "HandleGuildSocialRemoveResp");
}

// --- siege war ---

SessionHandleStatus GuildSiegeHandlers::HandleSiegewarIntensifyInfo(NetPacketPtr& pck) {
    // The siege manager is a singleton reached by reference, so there is no null case here. The
    // siege messages do not pass through HeroGang and therefore reach it even when the local
    // player has no guild model.
    SiegeWarMgr::Instance().HandleDefenseInfo(*pck);
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleSiegewarBattleInfo(NetPacketPtr& pck) {
    SiegeWarMgr::Instance().HandleBattleInfo(*pck);
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleSiegewarInfo(NetPacketPtr& pck) {
    SiegeWarMgr::Instance().HandlerRefreshDataList(*pck);
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleSiegewarPlayinfo(NetPacketPtr& pck) {
    SiegeWarMgr::Instance().HandleSiegewarPlayDieInfo(*pck);
    return kHandled;
}

SessionHandleStatus GuildSiegeHandlers::HandleSiegewarGuildGetNameResp(NetPacketPtr& pck) {
    // The id and the name are taken off first and the same packet is passed along, so
    // HandleInitGuildInfo starts reading right behind the name. Reading more or less here would
    // shift everything it reads.
    auto guildId = pck->Read<uint32_t>();
    auto guildName = pck->Read<std::string>();
    SiegeWarMgr::Instance().HandleInitGuildInfo(guildId, guildName, *pck);
    return kHandled;
}
