// A cooldown record as the client reads it from the server's bytes, for the tests that need one.
#pragma once

#include "buffer/NetBuffer.h"
#include "combat/records/CombatRecordWriter.h"
#include "combat/records/SpellCooldownInfo.h"

namespace combatwire {

inline SpellCooldownInfo ReadCooldown(const CooldownFields& fields) {
    RecordWriter w;
    Cooldown(w, fields);
    NetBuffer packet(w.Bytes(), 0, static_cast<int>(w.Size()));
    SpellCooldownInfo info;
    info.Load(packet, "SMSG_SPELL_COOLDOWN");
    return info;
}

} // namespace combatwire
