/*
 * Reads straight into the fields in wire order, so a throw partway leaves the earlier fields
 * overwritten and the later ones as they were.
 */
#include "combat/records/SpellModifierInfo.h"

#include "buffer/NetBuffer.h"

void SpellModifierInfo::Load(NetBuffer& pck) {
    pck.Read(castCostHP);
    pck.Read(castCostHPPct);
    pck.Read(castCostMP);
    pck.Read(castCostMPPct);
    pck.Read(castCostAP);
    pck.Read(castCostAPPct);
    pck.Read(castCostAG);
    pck.Read(castCostAGPct);
    pck.Read(castDist);
    pck.Read(castDistPct);
    pck.Read(missileSpeed);
    pck.Read(effectRange[0]);
    pck.Read(effectRange[1]);
}
