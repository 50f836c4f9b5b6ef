// The skill book's requests.
#pragma once

#include "net/GameOpcode.h"
#include "net/NetMessage.h"

// 425: learns a spell; a request whose reply starts with an i32 result (0 = learned).
struct CMsgSpellLearn : NetMessage {
#define CMSGSPELLLEARN_FIELDS(F) F(spellId, u32)
    NET_RECORD(CMsgSpellLearn, CMSGSPELLLEARN_FIELDS)
    static constexpr GAME_OPCODE kOpcode = GAME_OPCODE::CMSG_SPELL_LEARN;
};

// Every message above, for the checks that run over all declared messages.
using SkillBookMessageTypes = netmsg::TypeList<CMsgSpellLearn>;
