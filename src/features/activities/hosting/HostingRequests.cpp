#include "features/activities/hosting/HostingRequests.h"

#include "features/activities/hosting/HostingMessages.h"
#include "net/GameSession.h"
#include "net/RPCSession.h"

namespace HostingRequests {

namespace {
template <class Message> void Invoke(Reply cb) {
    if (GameSession* session = GameSession::Instance()) session->AsyncRPCInvoke(RPCSession::PackMessage(Message{}), std::move(cb));
}
} // namespace

void SendGetHostingTimeInfo(Reply cb) { Invoke<CMsgGetHostingTimeInfo>(std::move(cb)); }
void SendHostingOnlineStart(Reply cb) { Invoke<CMsgHostingOnlineStart>(std::move(cb)); }
void SendHostingOfflineReward(Reply cb) { Invoke<CMsgHostingOfflineReward>(std::move(cb)); }

void SendHostingOnlineStop() {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(CMsgHostingOnlineStop{});
}

} // namespace HostingRequests
