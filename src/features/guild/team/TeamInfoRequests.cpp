/*
 * Packs the two team settings messages and hands them to the current game session, one as an RPC
 * with a callback and one as a plain packet.
 */
#include "features/guild/team/TeamInfoRequests.h"

#include <utility>

#include "net/GameSession.h"

namespace TeamInfoRequests {

void SendUpdateTeamInfo(const CMsgTeamUpdateTeamInfo& request, std::function<void()> onReply) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // The std::function type is spelled out to choose the callback form without an error code.
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::function<void(NetBuffer&, bool)>(
                                                                   [onReply = std::move(onReply)](NetBuffer&, bool) {
                                                                       // Calling an empty std::function would throw, so a
                                                                       // caller may pass none.
                                                                       if (onReply) onReply();
                                                                   }));
}

void SendTeamAutoAgree(bool autoAgree) {
    if (GameSession* session = GameSession::Instance())
        session->SendAndDropNetPacket(GameSession::PackMessage(netmsg::Make<CMsgTeamAutoAgree>(autoAgree)));
}

} // namespace TeamInfoRequests
