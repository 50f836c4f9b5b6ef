#include "combat/records/BuffDataInfo.h"

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"

void BuffDataInfo::FromPacket(NetBuffer& pck) {
    pck.Read(spellCasterGuid);
    pck.Read(spellInstGuid);
    pck.Read(spellID);
    pck.Read(spellLevel);
    pck.Read(effectIndex);
    pck.Read(isInAura);
    pck.Read(duration);
    pck.Read(surplus);
    pck.Read(extraArgs);
    pSpellProto = SpellPrototypeLookup::Find(spellID);
    pLEProto = pSpellProto ? pSpellProto->FindLevelEffect(spellLevel, effectIndex) : nullptr;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshPlayerBuffData);
}
