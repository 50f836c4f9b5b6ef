#include "control/hero/SpellCastMessages.h"

#include "control/MoveProver.h"
#include "net/GameSession.h"
#include "world/Hero.h"

namespace SpellCastMessages {

namespace {

template <class Message> void SpellCastMessagesSend(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

} // namespace

void SendSpellCast(uint32_t spellID, uint32_t spellSN, ObjGUID target, const plaf::Vector3& tgtEffPos,
                   const plaf::Vector3& tgtEffDir) {
    const Hero& hero = Hero::Instance();
    CMsgSpellCast message;
    message.spellID = spellID;
    message.spellSN = spellSN;
    message.target = target;
    message.tgtEffPos = tgtEffPos;
    message.tgtEffDir = tgtEffDir;
    message.speedSyncInst = MoveProver::Instance().SpeedSyncInst();
    message.position = hero.GetNetPosition();
    message.direction = hero.GetNetDirection();
    SpellCastMessagesSend(message);
}

void SendSpellChargeEnd(uint64_t spellInstGuid, uint64_t chargeTimeMs) {
    CMsgSpellChargeEnd message;
    message.spellInstGuid = spellInstGuid;
    message.chargeTime = chargeTimeMs;
    SpellCastMessagesSend(message);
}

} // namespace SpellCastMessages
