// The spell and combat handlers built so far: cooldowns (174, 175), spell modifiers (176),
// buffs (177, 178, 179, 670), the cast stages (169 to 173), the spell-driven moves (180, 181)
// and the missiles (182, 184). The rest of the family is still pending.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

struct SMsgSpellStartAnimMove;
struct SMsgSpellStopAnimMove;
struct SMsgSpellMissileStart;
struct SMsgSpellMissileDisappear;

class SpellCombatHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandleSpellCooldown(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellRemoveCooldown(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellModifier(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffInfo(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffTime(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncBuffExtra(NetPacketPtr& pck);
    SessionHandleStatus HandleChainAroundDamageAddEnemy(NetPacketPtr& pck);
    // The stage messages of every unit's casts (169 to 173), shown by SpellExhibitionMgr.
    SessionHandleStatus HandleSpellSyncChant(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncChannel(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncCast(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncCleanup(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellSyncStop(NetPacketPtr& pck);
    // A message for a unit that is not in the world is ignored.
    static void HandleSpellStartAnimMove(const SMsgSpellStartAnimMove& msg);
    static void HandleSpellStopAnimMove(const SMsgSpellStopAnimMove& msg);
    // Shown on the hero's spell-effect component, whoever the caster is.
    static void HandleSpellMissileStart(const SMsgSpellMissileStart& msg);
    static void HandleSpellMissileDisappear(const SMsgSpellMissileDisappear& msg);

private:
    void RegisterPresentation(PacketHandlerTable& table);
};
