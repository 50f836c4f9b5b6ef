// The map windows' requests (MapMessages.h).
#include <algorithm>
#include <cstddef>

#include "net/GameSession.h"
#include "net/MapMessages.h"

namespace {

template <class Message> NetPacketPtr Packed(const Message& message) {
    NetPacketPtr pck = NetPacket::New(Message::kOpcode);
    message.Write(*pck);
    return pck;
}

} // namespace

void GameSession::SendPhantompTempleQueryMemberDetail(
    std::function<void(const PhantomTempleMemberDetailReply&, bool eof)> onReply) {
    AsyncRPCInvoke<PhantomTempleMemberDetailReply>(Packed(CMsgPhantomTempleQueryMemberDetail{}), std::move(onReply));
}

void GameSession::SendGetTeleportFavoriteList(std::function<void(const TeleportFavoriteListReply&, bool eof)> onReply) {
    AsyncRPCInvoke<TeleportFavoriteListReply>(Packed(CMsgGetTeleportFavoriteList{}), std::move(onReply));
}

void GameSession::SendSaveTeleportFavoriteList(const std::vector<uint16_t>& ids) {
    CMsgSaveTeleportFavoriteList request;
    request.ids.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(ids.size(), 127)));
    SendMessage(request);
}

void GameSession::SendTeleportDestination(uint32_t transmitID, bool isByQuest) {
    CMsgTeleportDestination request;
    request.transmitID = transmitID;
    request.isByQuest = isByQuest;
    SendMessage(request);
}
