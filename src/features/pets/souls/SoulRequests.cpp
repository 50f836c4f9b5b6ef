/*
 * Packs each soul request into its message and hands it to the game session. Requests with a
 * Callback share Invoke, which turns a missing session into an error callback, so a window has one
 * place to handle both outcomes. The stone exchange and the decompose go to the session directly,
 * since they use other session calls and report a missing session differently.
 */
#include "features/pets/souls/SoulRequests.h"

#include <string>

#include "buffer/NetBuffer.h"
#include "features/pets/souls/SoulMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"

namespace SoulRequests {

namespace {

// The error code a callback gets when there is no session to send through.
constexpr int32_t kNoSession = 2;

// Without a session the callback runs inside this call, before the Send function returns, so a
// caller must have its own state ready before sending.
template <class Request> void Invoke(const Request& request, Callback callback) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning(std::string("souls: no game session for ") + Request::kName);
        // The callback takes the reply by reference, so it needs a real buffer even when there is
        // nothing to read; check the error code before reading.
        NetBuffer none;
        if (callback) callback(none, kNoSession, true);
        return;
    }
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::move(callback));
}

} // namespace

void SendElementForge(uint32_t slot, uint8_t stageIndex, bool lucky, bool protective, Callback callback) {
    Invoke(netmsg::Make<CMsgElementForge>(slot, stageIndex, lucky, protective), std::move(callback));
}

void SendElementGradeup(uint32_t firstSlot, uint32_t secondSlot, Callback callback) {
    Invoke(netmsg::Make<CMsgElementGradeup>(firstSlot, secondSlot), std::move(callback));
}

void SendAmuletUse(uint32_t slotType, uint32_t slot, Callback callback) {
    Invoke(netmsg::Make<CMsgAmuletUse>(slotType, slot), std::move(callback));
}

void SendAmuletInlay(uint32_t slotType, uint32_t slot, uint32_t holeId, uint32_t ertlSlot, Callback callback) {
    Invoke(netmsg::Make<CMsgAmuletInlay>(slotType, slot, holeId, ertlSlot), std::move(callback));
}

void SendAmuletRemove(uint32_t slotType, uint32_t slot, uint32_t holeId, bool isUse, Callback callback) {
    Invoke(netmsg::Make<CMsgAmuletRemove>(slotType, slot, holeId, isUse), std::move(callback));
}

// With no session onSuccess is never run, so a window waiting on it learns nothing from this
// function.
void SendExchangeEvolutionStone(ObjGUID npcGuid, uint32_t id, std::function<void(NetBuffer& body, bool eof)> onSuccess) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning("souls: no game session for CMsgExchangeEvolutionStone");
        return;
    }
    session->AsyncRPCInvokeAndCheck(GameSession::PackMessage(
        netmsg::Make<CMsgExchangeEvolutionStone>(npcGuid, id)), std::move(onSuccess));
}

bool SendElementResilve(uint32_t slot) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning("souls: no game session for CMsgElementResilve");
        return false;
    }
    session->SendAndDropNetPacket(GameSession::PackMessage(netmsg::Make<CMsgElementResilve>(slot)));
    // True means the packet was handed to the session, not that the soul was decomposed.
    return true;
}

} // namespace SoulRequests
