/*
 * Sends the skill book's three requests through the game session and does nothing when there is no
 * session. Querying and equipping take no callback; learning is a remote call whose reply decides
 * whether the caller's callback runs.
 */
#include "combat/skillbook/SkillBookRequests.h"

#include <string>
#include <utility>

#include "buffer/NetBuffer.h"
#include "combat/skillbook/SkillBookMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"

namespace SkillBookRequests {

void QueryLearnedSpells() {
    if (GameSession* session = GameSession::Instance()) session->SendQueryAllLearnedSpells();
}

void LearnSpell(uint32_t spellId, std::function<void()> onLearned) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgSpellLearn request;
    request.spellId = spellId;
    // The callback moves into the reply handler, so it lives until the reply comes. A nonzero
    // result ends there silently, and an empty callback is allowed.
    session->AsyncRPCInvoke(GameSession::PackMessage(request),
                            std::function<void(NetBuffer&, bool)>([cb = std::move(onLearned)](NetBuffer& body, bool) {
                                int32_t result = 0;
                                try {
                                    result = body.Read<int32_t>();
                                } catch (const NetBufferOutOfRange& e) {
                                    plaf::Log::Error(std::string("spell learn reply too short: ") + e.what());
                                    return;
                                }
                                if (result == 0 && cb) cb();
                            }));
}

void EquipSpell(uint32_t spellId, int32_t cell) {
    // Cells count from 1 and the sent slot from 0, so cell 3 goes out as slot byte 2.
    if (cell <= 0 || spellId == 0) return;
    if (GameSession* session = GameSession::Instance())
        session->SendEquipSpell(spellId, static_cast<uint8_t>(cell - 1), true);
}

} // namespace SkillBookRequests
