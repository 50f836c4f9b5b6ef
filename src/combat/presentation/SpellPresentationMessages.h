// The server's spell-driven moves (180, 181) and missile messages (182 to 184), declared with
// their wire layouts.
#pragma once

#include "net/NetMessage.h"
#include "world/AnimMoveComponent.h"

struct SMsgSpellStartAnimMove : NetMessage {
#define SMSGSPELLSTARTANIMMOVE_FIELDS(F) F(guid, objguid) F(move, AnimMoveRecord)
    NET_MESSAGE(SMsgSpellStartAnimMove, SMSG_SPELL_START_ANIM_MOVE, SMSGSPELLSTARTANIMMOVE_FIELDS)
};

struct SMsgSpellStopAnimMove : NetMessage {
#define SMSGSPELLSTOPANIMMOVE_FIELDS(F) F(guid, objguid) F(pos, vec3) F(dir, vec3)
    NET_MESSAGE(SMsgSpellStopAnimMove, SMSG_SPELL_STOP_ANIM_MOVE, SMSGSPELLSTOPANIMMOVE_FIELDS)
};

// The head of the missile messages: the caster, the cast, the missile's place in the level's
// missile table, its kind and the id that names its effects.
struct SpellMissileHead : NetMessage {
#define SPELLMISSILEHEAD_FIELDS(F)                                                                         \
    F(objGuid, objguid) F(spellInstGuid, u64) F(spellID, u32) F(spellLevel, u32) F(stageIndex, u8)        \
        F(missileIndex, u8) F(missileType, u32) F(spellMissileGuid, u32)
    NET_RECORD(SpellMissileHead, SPELLMISSILEHEAD_FIELDS)
};

// `targets`: the further targets of a follow-several missile, up to the end of the message.
struct SMsgSpellMissileStart : NetMessage {
#define SMSGSPELLMISSILESTART_FIELDS(F) \
    F(head, SpellMissileHead) F(targetGuid, objguid) F(startPos, vec3) F(startDir, vec3) F(targets, rest<objguid>)
    NET_MESSAGE(SMsgSpellMissileStart, SMSG_SPELL_MISSILE_START, SMSGSPELLMISSILESTART_FIELDS)
};

struct SMsgSpellMissileStop : NetMessage {
#define SMSGSPELLMISSILESTOP_FIELDS(F) F(head, SpellMissileHead)
    NET_MESSAGE(SMsgSpellMissileStop, SMSG_SPELL_MISSILE_STOP, SMSGSPELLMISSILESTOP_FIELDS)
};

struct SMsgSpellMissileDisappear : NetMessage {
#define SMSGSPELLMISSILEDISAPPEAR_FIELDS(F) F(head, SpellMissileHead)
    NET_MESSAGE(SMsgSpellMissileDisappear, SMSG_SPELL_MISSILE_DISAPPEAR, SMSGSPELLMISSILEDISAPPEAR_FIELDS)
};

using SpellPresentationMessageTypes = netmsg::TypeList<AnimMoveRecord, SMsgSpellStartAnimMove, SMsgSpellStopAnimMove,
                                                       SpellMissileHead, SMsgSpellMissileStart,
                                                       SMsgSpellMissileStop, SMsgSpellMissileDisappear>;
