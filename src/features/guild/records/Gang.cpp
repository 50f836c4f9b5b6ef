/*
 * Applies guild messages to the player's model. A handler reads its fields in wire order, changes
 * the own guild record, the member map, the application list or the shared guild map, and posts
 * events after the change so that listeners see the new state. Where a message carries too little
 * to update the record, the handler asks the server for fresh data instead. The own guild id in
 * m_selfGangInfo links these steps: the requests send it, and some handlers compare against it to
 * decide whom a message concerns.
 */
#include "features/guild/records/Gang.h"

#include <algorithm>
#include <string_view>

#include "app/CTimeZoneMgr.h"
#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "features/guild/records/GuildSupport.h"
#include "hud/PromptBoxMgr.h"
#include "net/GuildMessages.h"

using guildsupport::LocalPlayerUid;
using guildsupport::Post;
using guildsupport::PostRecord;

namespace {
constexpr uint32_t kLeftGuildText = 1643;
constexpr uint32_t kPromotedText = 10054;
constexpr uint32_t kNoticeChangedText = 1634;

void Prompt(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId), true); }

// u32 id, string name: the player part of most guild messages.
uint32_t ReadIdAndName(NetBuffer& packet) {
    // The name is read only to move the read position past it; without that read the next field
    // would start inside the string.
    auto id = packet.Read<uint32_t>();
    packet.Read<std::string>();
    return id;
}

// One member of the member replies. The member view counts the hours since the last time
// online, so that time is kept within what the time arithmetic holds.
FactionMemberInfo ReadMember(NetBuffer& packet, std::string_view message) {
    // The message name and field label go to SecondsWithinSpan along with the time, so each caller
    // passes the message it is reading.
    FactionMemberInfo member;
    member.LoadInfo(packet);
    member.m_lastOnLineTime = servervalue::SecondsWithinSpan(member.m_lastOnLineTime, message, "last online time");
    return member;
}
} // namespace

Gang::GangMap Gang::m_GangDic;

// Replacing the record also resets the guild id to 0, which the rest of the model takes as being
// in no guild. The application list and the shared guild map are left alone. The event comes last,
// so its listeners find the emptied state.
void Gang::LeaveGang() {
    m_selfGangInfo = GangInformation();
    m_selfGangTitle = 0;
    m_factionMembers.clear();
    Post(MPETypes::SelfLeaveGang);
}

void Gang::AddApplied(uint32_t gangId) {
    // Keeps each guild id in the list once, since the same application can be reported by the
    // apply notice, a search and the guild list.
    if (std::find(m_selfApplyList.begin(), m_selfApplyList.end(), gangId) == m_selfApplyList.end())
        m_selfApplyList.push_back(gangId);
}

// An id that is not in the list changes nothing, so callers need not check first.
void Gang::RemoveApplied(uint32_t gangId) { std::erase(m_selfApplyList, gangId); }

void Gang::RequestSelfInfo() const {
    // Without a session no request goes out. The id is taken from the record at this moment, so a
    // handler that has just joined a guild must store the new id before calling this.
    if (GameSession* session = guildsupport::Session()) session->SendGetSelfGangInfo(m_selfGangId());
}

void Gang::RequestSelfMembers() const {
    if (GameSession* session = guildsupport::Session()) session->SendGetGangMember(m_selfGangId());
}

void Gang::HandleCreateGang(NetBuffer& packet) {
    // Only the id is set here; the name and the other fields of the record keep their values until
    // an information reply fills them.
    m_selfGangId(packet.Read<uint32_t>());
    Post(MPETypes::CreateGangSuccess);
    Post(MPETypes::GETGANGDATA);
}

// The notice serves two readers. A player already in the named guild fetches its applicant list
// again; otherwise, if the applicant is the local player, the guild is noted as applied to. With
// own guild 7, a notice for guild 7 sends the request, whoever applied.
void Gang::HandleGangApply(NetBuffer& packet) {
    auto gangId = ReadIdAndName(packet);
    auto playerId = ReadIdAndName(packet);
    if (gangId == m_selfGangId()) {
        if (GameSession* session = guildsupport::Session()) session->SendGetGangApplyMember(m_selfGangId());
    } else if (playerId == LocalPlayerUid()) {
        AddApplied(gangId);
        Post(MPETypes::RefreshGangApply);
    }
}

void Gang::HandleGangApplyResp(NetBuffer& packet) {
    ReadIdAndName(packet);
    auto gangId = ReadIdAndName(packet);
    auto accepted = packet.Read<bool>();
    if (accepted) {
        // The id must be stored before RequestSelfInfo, which sends the stored one. Joining ends
        // the other applications, so the whole list is cleared, while a refusal removes just this
        // guild.
        m_selfGangId(gangId);
        RequestSelfInfo();
        m_selfApplyList.clear();
    } else {
        RemoveApplied(gangId);
    }
    // Posted for an acceptance and a refusal alike, so the event alone does not tell which one it
    // was.
    Post(MPETypes::JoinGangSuccess);
}

void Gang::HandleLeaveGang(NetBuffer& packet) {
    auto playerId = ReadIdAndName(packet);
    if (playerId == LocalPlayerUid()) {
        Prompt(kLeftGuildText);
        // The guild left, named before LeaveGang forgets it.
        PostRecord(MPETypes::EXITTOWARR, {m_selfGangName()});
        LeaveGang();
    } else {
        m_factionMembers.erase(playerId);
        Post(MPETypes::RefreshSelfGangMemberList);
    }
}

void Gang::HandleKickFromGang(NetBuffer& packet) {
    ReadIdAndName(packet);
    // The first id and name pair is skipped; the second names the player who was removed.
    auto playerId = ReadIdAndName(packet);
    if (playerId == LocalPlayerUid()) LeaveGang();
    else m_factionMembers.erase(playerId);
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleGuildDisbandResp(NetBuffer&) { LeaveGang(); }

void Gang::HandleGangCancelApply(NetBuffer& packet) {
    RemoveApplied(packet.Read<uint32_t>());
    Post(MPETypes::RefreshGangApply);
}

void Gang::HandleGuildAutoJoin(NetBuffer& packet) {
    m_selfGangId(packet.Read<uint32_t>());
    Post(MPETypes::JoinGangSuccess);
}

void Gang::HandleGuildChangeName(NetBuffer&) { RequestSelfInfo(); }

void Gang::HandleRiseTitle(NetBuffer& packet) {
    ReadIdAndName(packet);
    ReadIdAndName(packet);
    Prompt(kPromotedText);
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleGuildTransferResp(NetBuffer& packet) {
    ReadIdAndName(packet);
    ReadIdAndName(packet);
    // The message is not used to change any post locally, so the member list is requested again.
    // The event below goes out without waiting for the answer, and HandleGetGangMember posts it
    // again once the new members are in place.
    RequestSelfMembers();
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleGuildChangeNotice(NetBuffer& packet) {
    // A result other than 0 ends here, with no prompt and no request.
    if (packet.Read<int32_t>() != 0) return;
    Prompt(kNoticeChangedText);
    RequestSelfInfo();
}

void Gang::HandleChangeJoinReq(NetBuffer&) { RequestSelfInfo(); }

void Gang::HandleSearchGang(NetBuffer& packet) {
    GangMap found;
    std::vector<uint32_t> applied;
    for (uint32_t index = 0; packet.ReadableSize() > 0; ++index) {
        auto entry = std::make_shared<GangInformation>();
        entry->LoadFromPack(packet, true);
        // A search entry has one more flag after the guild entry, and this flag decides whether
        // the guild counts as applied to. The ids are gathered first and added once the message is
        // read to its end.
        if (packet.Read<bool>()) applied.push_back(entry->m_GangId());
        found[index] = std::move(entry);
    }
    for (uint32_t gangId : applied) AddApplied(gangId);
    // The result travels with the event and m_GangDic stays as it was, so a search does not
    // disturb the listed guilds.
    PostRecord(MPETypes::RefreshSearchGangList, {found});
}

void Gang::HandleGetGangList(NetBuffer& packet) {
    // The message gives the position of its first guild, and the following ones count up from it:
    // a start of 20 with three guilds fills keys 20, 21 and 22.
    auto index = packet.Read<uint32_t>();
    packet.Read<bool>();
    GangMap listed;
    for (; packet.ReadableSize() > 0; ++index) {
        auto entry = std::make_shared<GangInformation>();
        entry->LoadFromPack(packet, true);
        listed[index] = std::move(entry);
    }
    // The reply replaces the map instead of adding to it, so entries from earlier pages and info
    // replies go too. The application list is rebuilt from the new entries' flags, which drops
    // applications to guilds outside this reply.
    m_selfApplyList.clear();
    m_GangDic = std::move(listed);
    for (const auto& [key, entry] : m_GangDic)
        if (entry->isApplying) AddApplied(entry->m_GangId());
    Post(MPETypes::RefreshGangList);
}

// List positions and guild ids share one key space, so an id can meet a position. If guild 5
// arrives while position 5 is taken, it gets key 999, or 1000 if 999 is taken too. Hence an entry
// has to be looked up by its m_GangId, not by its key.
uint32_t Gang::FreeInfoKey(uint32_t guildId) {
    if (!m_GangDic.count(guildId)) return guildId;
    uint32_t key = kLastListKey + 1;
    while (m_GangDic.count(key)) ++key;
    return key;
}

void Gang::HandleGetGangInfo(NetBuffer& packet) {
    // The guild record is decoded first because its id selects the object to fill: the own record,
    // else a listed entry with that id, else a new one. The remaining fields are then read
    // straight into that object.
    GuildInformation info;
    info.LoadFromBuffer(packet);
    GangInformation* target = nullptr;
    if (info.Id == m_selfGangId()) target = &m_selfGangInfo;
    for (auto it = m_GangDic.begin(); !target && it != m_GangDic.end(); ++it)
        if (it->second && it->second->m_GangId() == info.Id) target = it->second.get();
    std::shared_ptr<GangInformation> added;
    if (!target) target = (added = std::make_shared<GangInformation>()).get();
    target->LoadFromPack(info, packet, true);
    // A new entry enters the map only after it has been filled; until then the local shared
    // pointer keeps it alive.
    if (added) m_GangDic[FreeInfoKey(info.Id)] = std::move(added);
    PostRecord(MPETypes::REFRESHGANGDATA, {info.Id});
}

void Gang::HandleGetGangMember(NetBuffer& packet) {
    std::map<uint32_t, FactionMemberInfo> members;
    while (packet.ReadableSize() > 0) {
        FactionMemberInfo member = ReadMember(packet, "SMSG_GUILD_GET_MEMBER_RESP");
        members[member.m_PlayerId] = std::move(member);  // a repeated player: the later record
    }
    m_factionMembers = std::move(members);
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleGetOneGangMember(NetBuffer& packet) {
    auto playerId = packet.Read<uint32_t>();
    if (auto it = m_factionMembers.find(playerId); it != m_factionMembers.end()) {
        // The id was read only to find the member. ReadMember starts with the same field, so the
        // position goes back four bytes. A player not in the map is not added.
        packet.AdjustReadPosition(-static_cast<int>(sizeof(uint32_t)));
        it->second = ReadMember(packet, "SMSG_GUILD_GET_ONE_MEMBER_RESP");
    }
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleGetGangApplyMember(NetBuffer& packet) {
    m_selfGangInfo.LoadApplyMemberList(packet);
    Post(MPETypes::RefreshApplyMemberList);
}

void Gang::HandleToOffical(NetBuffer& packet) {
    ReadIdAndName(packet);
    ReadIdAndName(packet);
    Post(MPETypes::RefreshSelfGangMemberList);
}

void Gang::HandleMaintainGang(NetBuffer& packet) {
    if (packet.Read<int32_t>() == 0) m_selfGangInfo.isMaintained = true;
    Post(MPETypes::RefreshGangCenterInfo);
}

void Gang::HandleUpgradeBuilding(NetBuffer& packet) {
    if (packet.Read<int32_t>() == 0) RequestSelfInfo();
}

void Gang::HandleGetGangApplyWarehouseMember(NetBuffer& packet) {
    m_selfGangInfo.LoadApplyWarehouseMemberList(packet);
    Post(MPETypes::RefreshApplyMemberWarehouseList);
}

void Gang::SendGetQuitGangInfo() {
    GameSession* session = guildsupport::Session();
    if (!session) return;
    // The reply may arrive after the model is gone, so the callback holds this reference and
    // checks it instead of capturing a bare pointer.
    const plaf::Ref<Gang> self(this);
    session->AsyncRPCInvokeAndCheck(RPCSession::PackMessage(CMsgGuildGetLeaveGangTime{}), [self](NetBuffer& body, bool) {
        Gang* gang = self.Get();
        if (!gang) return;
        RPCGuildLeaveGangTime reply;
        reply.Read(body);
        gang->m_lastQuitGangTime = CTimeZoneMgr::GetDateTimeByStamp(reply.quitTime);
        gang->m_lasetQuitGangCause = reply.cause;
    });
}
