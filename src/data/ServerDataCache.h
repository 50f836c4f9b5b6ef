// The holder of the data that the servers send while the player is connected: the server
// list, chat caches, team lists, invitations and join requests, and the handlers that fill
// them. The records and handlers belong to the login, chat, mail and team features, which
// create them when they start; until then those members are empty.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/ObjGUID.h"
#include "data/ServerListConfig.h"
#include "data/TeamRequest.h"

class ChatCache;
class ChatSocialHandler;
class InvitationMemberInfo;
class MailHandler;
class TeamCacheAllMemberData;
class TeamHandler;
class TeamInviteInfo;
struct stTeamListInfo;
namespace ChatDef {
class ChatContactData;
}

class ServerDataCache {
public:
    static ServerDataCache& Instance();

    // Removes every join request that is out of date, then raises TEAM_JOIN_REQUEST_UPDATE
    // (also when nothing was removed).
    void RefreshTeamJoinRequests();
    // Removes the request of that requester and raises TEAM_JOIN_REQUEST_UPDATE; nothing
    // when there is none.
    void RemoveTeamJoinQuestByRequesterId(ObjGUID guid);
    // True while an application to that team is recorded and has not expired.
    bool ApplyedTeamRecordValid(uint32_t teamID) const;
    // Removes the player from the three invitation lists.
    void RemoveInvitationMemberInfo(ObjGUID guid);

    ServerListConfig _serverListConfig;
    std::shared_ptr<ChatCache> _chatCache;
    std::vector<std::shared_ptr<ChatDef::ChatContactData>> _chatContact;  // the whisper partners, oldest first
    std::vector<std::shared_ptr<stTeamListInfo>> _teamInfoList;
    std::shared_ptr<TeamInviteInfo> _teamInviteInfo;
    std::unordered_map<ObjGUID, std::shared_ptr<TeamCacheAllMemberData>> _TeamMemberAlldataList;
    std::unordered_map<ObjGUID, stTeamRequestJoinInfo> _teamRequestJoinInfoDic;
    // Team id -> expiry, in seconds of real time since start.
    std::unordered_map<uint32_t, float> _applyedTeamDic;
    std::unordered_map<ObjGUID, std::shared_ptr<InvitationMemberInfo>> friend_teamInvitation;
    std::unordered_map<ObjGUID, std::shared_ptr<InvitationMemberInfo>> gang_teamInvitation;
    std::unordered_map<ObjGUID, std::shared_ptr<InvitationMemberInfo>> local_teamInvitation;
    bool bGetNewWhisperMsg = false;
    std::shared_ptr<ChatSocialHandler> _ChatSocialHandler;
    std::unordered_map<ObjGUID, float> _charUIModelWaitDataList;
    std::shared_ptr<MailHandler> _MailHandler;
    std::shared_ptr<TeamHandler> _TeamHandler;
};
