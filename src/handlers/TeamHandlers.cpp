/*
 * Turns each team message from the server into changes of the hero's team, a prompt, an event for
 * the interface, or a mix of these. Register binds the handlers to their opcodes; each then reads
 * its fields in wire order, and those that change the team do so before they post, so a listener
 * finds the new state. Team state sits in Hero::m_Team and the TeamHandler model, either of which
 * may be null, so both are looked up afresh per message and checked before use. The handlers
 * return kHandled even when there was nothing to act on.
 */
#include "handlers/TeamHandlers.h"

#include <memory>
#include <string>

#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/TeamInviteInfo.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "net/GameSession.h"
#include "presentation/effects/EffectManager.h"

namespace {

using handlers::kHandled;
using handlers::Post;
using Op = GAME_OPCODE;

constexpr uint32_t kYouText = 844, kLeaderChangeText = 1907, kMemberLeaveText = 1908, kMemberJoinText = 1909,
                   kRefuseInviteText = 1910, kSelfJoinText = 1912, kLeaveByKickText = 1913;
// A follow answer is one sentence built from three parts: the member's name, then text 6281 or
// 6282, then text 6283 in both cases.
constexpr uint32_t kFollowAcceptedText = 6281, kFollowRefusedText = 6282, kFollowTailText = 6283;

// Null while the hero has no team. Callers fetch it per message instead of keeping it, because
// HandleTeamDisband clears the pointer.
Team* HeroTeam() { return Hero::Instance().m_Team; }

// The team model's handler, or null with a warning naming the message.
TeamHandler* Model(const char* handler) {
    TeamHandler* model = TeamHandler::Instance();
    if (!model) plaf::Log::Warning(std::string(handler) + ": no team model; ignored.");
    return model;
}

// 226 and 227: the listed member's online flag, then TEAM_LIST_UPDATE in every case.
SessionHandleStatus SetOnline(NetPacketPtr& pck, bool online) {
    const auto member = pck->Read<ObjGUID>();
    // The name is not needed, as the member is found by guid. A guid that is not in the team
    // changes no record.
    pck->Read<std::string>();
    if (Team* team = HeroTeam())
        if (const auto record = team->FindMember(member)) record->isOnline = online;
    Post(MPETypes::TEAM_LIST_UPDATE);
    return kHandled;
}

} // namespace

void TeamHandlers::Register(PacketHandlerTable& table) {
    // The braced list compiles only while all pairs deduce to the same type, so a handler added
    // here needs the same signature as the others.
    for (const auto& [opcode, handler] : {
             std::pair{Op::SMSG_TEAM_INVITE, &TeamHandlers::HandleTeamInvite},
             std::pair{Op::SMSG_TEAM_INVITE_RESP, &TeamHandlers::HandleTeamInviteResp},
             std::pair{Op::SMSG_TEAM_APPLY, &TeamHandlers::HandleTeamApply},
             std::pair{Op::SMSG_TEAM_APPLY_RESP, &TeamHandlers::HandleTeamApplyResp},
             std::pair{Op::SMSG_TEAM_KICK_RESP, &TeamHandlers::HandleTeamKickResp},
             std::pair{Op::SMSG_TEAM_INVITEFOLLOW, &TeamHandlers::HandleTeamInvitefollow},
             std::pair{Op::SMSG_TEAM_INVITEFOLLOW_RESP, &TeamHandlers::HandleTeamInvitefollowResp},
             std::pair{Op::SMSG_TEAM_INFO, &TeamHandlers::HandleTeamInfo},
             std::pair{Op::SMSG_TEAM_SYNC_INFO, &TeamHandlers::HandleTeamSyncInfo},
             std::pair{Op::SMSG_TEAM_INFO_MODIFY, &TeamHandlers::HandleTeamInfoModify},
             std::pair{Op::SMSG_TEAM_MEMBER_ADD, &TeamHandlers::HandleTeamMemberAdd},
             std::pair{Op::SMSG_TEAM_MEMBER_QUIT, &TeamHandlers::HandleTeamMemberQuit},
             std::pair{Op::SMSG_TEAM_MEMBER_ONLINE, &TeamHandlers::HandleTeamMemberOnline},
             std::pair{Op::SMSG_TEAM_MEMBER_OFFLINE, &TeamHandlers::HandleTeamMemberOffline},
             std::pair{Op::SMSG_TEAM_LEADER_CHANGE, &TeamHandlers::HandleTeamLeaderChange},
             std::pair{Op::SMSG_TEAM_DISBAND, &TeamHandlers::HandleTeamDisband},
             std::pair{Op::SMSG_TELEPORTTEAMMATE_INFO, &TeamHandlers::HandleTeleportteammateInfo},
             std::pair{Op::SMSG_TEAM_FOLLOWED_TELEPORT_INFO, &TeamHandlers::HandleTeamFollowedTeleportInfo},
         })
        table.Register(opcode, handler);
}

// Settles an invitation without asking when a setting says so, otherwise offers it to the player
// through TEAM_INVITATION.
SessionHandleStatus TeamHandlers::HandleTeamInvite(NetPacketPtr& pck) {
    auto invite = std::make_shared<TeamInviteInfo>();
    invite->LoadData(*pck);
    // Stored before any answer or event, so whoever reacts to TEAM_INVITATION can read it from the
    // cache. A later invitation replaces this one.
    ServerDataCache::Instance()._teamInviteInfo = invite;
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    GameSession* session = GameSession::Instance();
    // Auto-accept is tested first, so with both settings on the invitation is accepted. Without a
    // settings object neither branch applies and the player is asked.
    if (setting && setting->m_bAutoAcceptTeam_save) {
        if (session) session->SendTeamInviteRESP(invite->teamID, true);
    } else if (setting && setting->m_bHideTeamInvite_save) {
        // Hiding invitations still answers the server, with a refusal, and posts no event.
        if (session) session->SendTeamInviteRESP(invite->teamID, false);
    } else {
        Post(MPETypes::TEAM_INVITATION);
    }
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamInviteResp(NetPacketPtr& pck) {
    pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    const auto accepted = pck->Read<bool>();
    // An acceptance shows nothing here, and a refusal is reported only while the hero still has a
    // team.
    if (!accepted && HeroTeam()) handlers::Prompt(kRefuseInviteText, {name});
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamApply(NetPacketPtr& pck) {
    // The model parses the packet itself. Without a model the body stays unread and only the
    // warning is logged.
    if (TeamHandler* model = Model("HandleTeamApply")) model->HandleTeamJoin(*pck);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamApplyResp(NetPacketPtr& pck) {
    pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    // The answer flag is read inside the condition, after the guid and the name, because the
    // fields come in that order. A refusal shows no text, but TEAM_UPDATE is posted for both
    // answers.
    if (pck->Read<bool>()) handlers::Prompt(kSelfJoinText, {name});
    Post(MPETypes::TEAM_UPDATE);
    return kHandled;
}

// Nothing is read from the packet; its arrival alone triggers the refresh.
SessionHandleStatus TeamHandlers::HandleTeamKickResp(NetPacketPtr&) {
    Post(MPETypes::TEAM_UPDATE);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamInvitefollow(NetPacketPtr& pck) {
    Hero::Instance().HandleBeInviteFollow(*pck);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamInvitefollowResp(NetPacketPtr& pck) {
    Team* team = HeroTeam();
    // Only the leader is told who follows, so for others the message is dropped before its fields
    // are read.
    if (!team || !team->IsTeamLeader()) return kHandled;
    const auto name = pck->Read<std::string>();
    const auto accepted = pck->Read<bool>();
    PromptBoxMgr::PopPromtpBubblingBox(name + DataManager::GetText4UI(accepted ? kFollowAcceptedText : kFollowRefusedText) +
                                           DataManager::GetText4UI(kFollowTailText),
                                       true);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamInfo(NetPacketPtr& pck) {
    TeamHandler* model = Model("HandleTeamInfo");
    // Without a model no team record is built, so the refresh event is left out as well.
    if (!model) return kHandled;
    model->HandleTeamCreate(*pck);
    Post(MPETypes::TEAM_INFO_REFRISH);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamSyncInfo(NetPacketPtr& pck) {
    // The team reads the packet directly; with no team the update is dropped unread.
    if (Team* team = HeroTeam()) team->UpdateTeamMemberByNetPack(*pck);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamInfoModify(NetPacketPtr& pck) {
    pck->Read<uint32_t>();  // the goal id: members keep only the description
    auto goal = pck->Read<std::string>();
    // The text is moved into the team, so goal must not be used after this line.
    if (Team* team = HeroTeam()) team->m_GoalDes = std::move(goal);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamMemberAdd(NetPacketPtr& pck) {
    const auto member = pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    // The local player's own joining is not announced to them. This handler only prompts; it
    // changes no member list and posts no event.
    if (!handlers::IsLocalPlayer(member)) handlers::Prompt(kMemberJoinText, {name});
    return kHandled;
}

// Covers both leaving and being removed. The two differ only in whether a second guid and name
// follow, which selects the text.
SessionHandleStatus TeamHandlers::HandleTeamMemberQuit(NetPacketPtr& pck) {
    const auto member = pck->Read<ObjGUID>();
    auto name = pck->Read<std::string>();
    const bool self = handlers::IsLocalPlayer(member);
    std::string prompt;
    // With no bytes left the member went by themselves: text 1908 takes their name, or text 844 in
    // its place for the local player. With bytes left, text 1913 takes the member's name and then
    // the remover's, for the local player too.
    if (pck->IsReadableEmpty()) {
        if (self) name = DataManager::GetText4UI(kYouText);
        prompt = DataManager::GetText4UI(kMemberLeaveText, {name});
    } else {
        pck->Read<ObjGUID>();
        const auto remover = pck->Read<std::string>();
        prompt = DataManager::GetText4UI(kLeaveByKickText, {name, remover});
    }
    // Only the local player's own departure goes to the model, and it does so before TEAM_UPDATE,
    // so listeners see the hero already out of the team.
    if (self) {
        if (TeamHandler* model = Model("HandleTeamMemberQuit")) model->HandleLeaveTeam();
    }
    PromptBoxMgr::PopPromtpBubblingBox(prompt, true);
    Post(MPETypes::TEAM_UPDATE);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamMemberOnline(NetPacketPtr& pck) { return SetOnline(pck, true); }

SessionHandleStatus TeamHandlers::HandleTeamMemberOffline(NetPacketPtr& pck) { return SetOnline(pck, false); }

SessionHandleStatus TeamHandlers::HandleTeamLeaderChange(NetPacketPtr& pck) {
    const auto leader = pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    handlers::Prompt(kLeaderChangeText, {name});
    // The prompt needs no team, but the change does. It comes before TEAM_CHANGE_LEADER so that
    // listeners read the new leader.
    if (Team* team = HeroTeam()) team->ChangeTeamLeader(leader);
    Post(MPETypes::TEAM_CHANGE_LEADER);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamDisband(NetPacketPtr&) {
    // The model is fetched without the warning helper, so a missing model is silent here. The
    // hero's pointer is cleared either way, before TEAM_UPDATE is posted.
    if (TeamHandler* model = TeamHandler::Instance()) model->DropTeam();
    Hero::Instance().m_Team = nullptr;
    Post(MPETypes::TEAM_UPDATE);
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeleportteammateInfo(NetPacketPtr& pck) {
    const auto position = pck->Read<plaf::Vector3>();
    // Both effects start at the same position from the message; without an effect manager the
    // message has no visible result.
    if (EffectManager* pool = EffectManager::Instance())
        for (const char* effect : {"sfx_fs04_1", "sfx_fs04_2"}) pool->PlayEffect(effect, position, plaf::Quaternion{});
    return kHandled;
}

SessionHandleStatus TeamHandlers::HandleTeamFollowedTeleportInfo(NetPacketPtr& pck) {
    // Read and dropped: the message changes nothing on the client.
    pck->Read<uint32_t>();
    return kHandled;
}
