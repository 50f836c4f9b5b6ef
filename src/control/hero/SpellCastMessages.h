// The hero's cast requests, each declared once with its wire layout, and their senders. The
// cast carries the speed sync number and the hero's net position and direction after the
// target, as the path messages do. Main thread only.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "net/NetMessage.h"
#include "platform/Math.h"

// 165: casts a spell with the request's serial number; one-way (the server answers 166).
struct CMsgSpellCast : NetMessage {
#define CMSGSPELLCAST_FIELDS(F)                                                                \
    F(spellID, u32) F(spellSN, u32) F(target, objguid) F(tgtEffPos, vec3) F(tgtEffDir, vec3) \
        F(speedSyncInst, u32) F(position, vec3) F(direction, vec3)
    NET_MESSAGE(CMsgSpellCast, CMSG_SPELL_CAST, CMSGSPELLCAST_FIELDS)
};

// 754: ends the charge of the hero's charged spell instance after `chargeTime` milliseconds
// held; one-way.
struct CMsgSpellChargeEnd : NetMessage {
#define CMSGSPELLCHARGEEND_FIELDS(F) F(spellInstGuid, u64) F(chargeTime, u64)
    NET_MESSAGE(CMsgSpellChargeEnd, CMSG_SPELL_CHARGEEND, CMSGSPELLCHARGEEND_FIELDS)
};

using SpellCastMessageTypes = netmsg::TypeList<CMsgSpellCast, CMsgSpellChargeEnd>;

namespace SpellCastMessages {

// 165 from the hero's current sync number, net position and direction.
void SendSpellCast(uint32_t spellID, uint32_t spellSN, ObjGUID target, const plaf::Vector3& tgtEffPos,
                   const plaf::Vector3& tgtEffDir);
void SendSpellChargeEnd(uint64_t spellInstGuid, uint64_t chargeTimeMs);

} // namespace SpellCastMessages
