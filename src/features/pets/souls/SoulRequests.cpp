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

template <class Request> void Invoke(const Request& request, Callback callback) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning(std::string("souls: no game session for ") + Request::kName);
        NetBuffer none;
        if (callback) callback(none, kNoSession, true);
        return;
    }
    session->AsyncRPCInvoke(GameSession::PackMessage(request), std::move(callback));
}

} // namespace

void SendElementForge(uint32_t slot, uint8_t stageIndex, bool lucky, bool protective, Callback callback) {
    CMsgElementForge request;
    request.slot = slot;
    request.stageIndex = stageIndex;
    request.lucky = lucky;
    request.protective = protective;
    Invoke(request, std::move(callback));
}

void SendElementGradeup(uint32_t firstSlot, uint32_t secondSlot, Callback callback) {
    CMsgElementGradeup request;
    request.firstSlot = firstSlot;
    request.secondSlot = secondSlot;
    Invoke(request, std::move(callback));
}

void SendAmuletUse(uint32_t slotType, uint32_t slot, Callback callback) {
    CMsgAmuletUse request;
    request.slotType = slotType;
    request.slot = slot;
    Invoke(request, std::move(callback));
}

void SendAmuletInlay(uint32_t slotType, uint32_t slot, uint32_t holeId, uint32_t ertlSlot, Callback callback) {
    CMsgAmuletInlay request;
    request.slotType = slotType;
    request.slot = slot;
    request.holeId = holeId;
    request.ertlSlot = ertlSlot;
    Invoke(request, std::move(callback));
}

void SendAmuletRemove(uint32_t slotType, uint32_t slot, uint32_t holeId, bool isUse, Callback callback) {
    CMsgAmuletRemove request;
    request.slotType = slotType;
    request.slot = slot;
    request.holeId = holeId;
    request.isUse = isUse;
    Invoke(request, std::move(callback));
}

void SendExchangeEvolutionStone(ObjGUID npcGuid, uint32_t id, std::function<void(NetBuffer& body, bool eof)> onSuccess) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning("souls: no game session for CMsgExchangeEvolutionStone");
        return;
    }
    CMsgExchangeEvolutionStone request;
    request.npcGuid = npcGuid;
    request.id = id;
    session->AsyncRPCInvokeAndCheck(GameSession::PackMessage(request), std::move(onSuccess));
}

bool SendElementResilve(uint32_t slot) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning("souls: no game session for CMsgElementResilve");
        return false;
    }
    CMsgElementResilve request;
    request.slot = slot;
    session->SendAndDropNetPacket(GameSession::PackMessage(request));
    return true;
}

} // namespace SoulRequests
