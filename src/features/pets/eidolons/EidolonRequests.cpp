/*
 * Sends the eidolon requests through the game session and runs the reply step only for a request
 * that came back without an error. The Reload functions let an EidolonData hook read the reply
 * first and then run the caller's follow-up, both inside Guarded.
 */
#include "features/pets/eidolons/EidolonRequests.h"

#include <exception>
#include <string>

#include "buffer/NetBuffer.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"

namespace EidolonRequests {

namespace {

// Runs `step`; a reply that reads past its end is logged and changes nothing more.
void Guarded(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("eidolons: ") + what + ": " + e.what());
    }
}

} // namespace

void Invoke(NetPacketPtr packet, const char* name, Reply onReply) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        plaf::Log::Warning(std::string("eidolons: no game session for ") + name);
        return;
    }
    // The lambda keeps name as a bare pointer until the reply arrives, so the text must live at
    // least that long.
    session->AsyncRPCInvoke(std::move(packet), [name, onReply = std::move(onReply)](NetBuffer& reply, int32_t err, bool) {
        if (err != 0 || !onReply) return;
        Guarded(name, [&] { onReply(reply); });
    });
}

Reply OnSuccess(std::function<void()> onSuccess) {
    return [onSuccess = std::move(onSuccess)](NetBuffer& reply) {
        if (reply.Read<int32_t>() == 0 && onSuccess) onSuccess();
    };
}

void ReloadActor(std::function<void()> then) {
    Send(CMsgPetGetActor{}, [then = std::move(then)](NetBuffer& reply) {
        // An exception thrown while reading leaves the lambda before then() and ends in Guarded,
        // so the follow-up does not run on a half-read reply.
        RunHook(EidolonData::Get().SetActor, reply);
        if (then) then();
    });
}

void ReloadEnliveners(std::function<void()> then) {
    Send(CMsgPetGetEnlivener{}, [then = std::move(then)](NetBuffer& reply) {
        RunHook(EidolonData::Get().SetPetEnliveners, reply);
        if (then) then();
    });
}

} // namespace EidolonRequests
