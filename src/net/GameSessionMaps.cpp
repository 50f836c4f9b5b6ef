// The map windows' requests (MapMessages.h).
#include <algorithm>
#include <cstddef>

#include "net/GameSession.h"
#include "net/MapMessages.h"

// The reply type given to AsyncRPCInvoke makes it hand onReply a decoded record, so the caller
// does not read a NetBuffer.
void GameSession::SendPhantompTempleQueryMemberDetail(
    std::function<void(const PhantomTempleMemberDetailReply&, bool eof)> onReply) {
    AsyncRPCInvoke<PhantomTempleMemberDetailReply>(PackMessage(CMsgPhantomTempleQueryMemberDetail{}), std::move(onReply));
}

void GameSession::SendGetTeleportFavoriteList(std::function<void(const TeleportFavoriteListReply&, bool eof)> onReply) {
    AsyncRPCInvoke<TeleportFavoriteListReply>(PackMessage(CMsgGetTeleportFavoriteList{}), std::move(onReply));
}

void GameSession::SendSaveTeleportFavoriteList(const std::vector<uint16_t>& ids) {
    CMsgSaveTeleportFavoriteList request;
    // At most the first 127 ids are sent: from 200, the last 73 are dropped without notice, so the
    // order of the list decides which are kept. A shorter or empty list goes out whole.
    request.ids.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(ids.size(), 127)));
    SendMessage(request);
}

void GameSession::SendTeleportDestination(uint32_t transmitID, bool isByQuest) {
    SendMessage(netmsg::Make<CMsgTeleportDestination>(transmitID, isByQuest));
}
