/*
 * Builds the hero's two cast requests and sends them through the current game session; the cast
 * also samples the hero's movement state at the moment of sending.
 */
#include "control/hero/SpellCastMessages.h"

#include "control/MoveProver.h"
#include "net/GameSession.h"
#include "world/Hero.h"

namespace SpellCastMessages {

namespace {

template <class Message> void SpellCastMessagesSend(const Message& message) {
    // Without a session the request is dropped silently, not queued.
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

} // namespace

void SendSpellCast(uint32_t spellID, uint32_t spellSN, ObjGUID target, const plaf::Vector3& tgtEffPos,
                   const plaf::Vector3& tgtEffDir) {
    const Hero& hero = Hero::Instance();
    // The arguments follow the field list's order; neighbouring vec3 values could be swapped
    // without a compile error.
    SpellCastMessagesSend(netmsg::Make<CMsgSpellCast>(spellID, spellSN, target, tgtEffPos, tgtEffDir,
                                                      MoveProver::Instance().SpeedSyncInst(), hero.GetNetPosition(),
                                                      hero.GetNetDirection()));
}

void SendSpellChargeEnd(uint64_t spellInstGuid, uint64_t chargeTimeMs) {
    SpellCastMessagesSend(netmsg::Make<CMsgSpellChargeEnd>(spellInstGuid, chargeTimeMs));
}

} // namespace SpellCastMessages
