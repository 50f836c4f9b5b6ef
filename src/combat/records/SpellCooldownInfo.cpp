#include "combat/records/SpellCooldownInfo.h"

#include "buffer/NetBuffer.h"

void SpellCooldownInfo::Load(NetBuffer& pck) {
    pck.Read(RecoveryTime);
    pck.Read(StorageMax);
    pck.Read(elapsed);
    pck.Read(CDTime);
    pck.Read(MoreCount);
    pck.Read(ExtraMax);
    pck.Read(ExtraRecover);
}
