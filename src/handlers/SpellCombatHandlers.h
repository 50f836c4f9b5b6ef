// The spell and combat handlers: the hero's learned spells, toggled spells and spell bars
// (161 to 164), the cast answer (166), the cast stages (169 to 173), cooldowns (174, 175),
// spell modifiers (176), buffs (177, 178, 179, 670), the spell-driven moves (180, 181), the
// missiles (182 to 184), the light-skill query (185, a server request) and the auto-combat
// stop and time (747, 748). 168 and 671 are registered empty.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "platform/Math.h"
#include "net/RPCUtils.h"
#include "net/SessionHandleStatus.h"

struct SMsgSpellStartAnimMove;
struct SMsgSpellStopAnimMove;
struct SMsgSpellMissileStart;
struct SMsgSpellMissileStop;
struct SMsgSpellMissileDisappear;

class SpellCombatHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    // The hero's spells (SpellHeroHandlers.cpp).
    SessionHandleStatus HandleQueryAllLearnedSpellsResp(NetPacketPtr& pck);
    SessionHandleStatus HandleSwitchOnLongStandingSpell(NetPacketPtr& pck);
    SessionHandleStatus HandleSwitchOffLongStandingSpell(NetPacketPtr& pck);
    SessionHandleStatus HandleSyncAllSpellSlots(NetPacketPtr& pck);
    SessionHandleStatus HandleSpellCastResp(NetPacketPtr& pck);
    SessionHandleStatus HandleStopAutoCombat(NetPacketPtr& pck);
    SessionHandleStatus HandleAutoCombatInfo(NetPacketPtr& pck);
    // Answers the server with the distance the hero can travel (SpellQinggongQuery.cpp).
    SessionHandleStatus HandleSpellQinggongQuery(NetPacketPtr& pck, const RPCReqMetaInfo& info);
    // The length of the run from `start` along `dir` over `distance` that the mesh allows with
    // the area mask; 0 for a run that is not finite.
    static float QingGongDistance(const plaf::Vector3& start, const plaf::Vector3& dir, float distance, uint32_t mask);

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
    static void HandleSpellMissileStop(const SMsgSpellMissileStop& msg);
    static void HandleSpellMissileDisappear(const SMsgSpellMissileDisappear& msg);

private:
    void RegisterPresentation(PacketHandlerTable& table);
};
