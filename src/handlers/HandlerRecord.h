// The registration records of the opcode table: one per registered opcode, with the handler's
// name (derived from the GAME_OPCODE name), its kind, its state and the family that owns it.
// The table fill and docs/handlers.md are both made from these records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/GameOpcode.h"

// A message the server pushes (or a reply without a request trailer), or a request from the
// server that carries a u64 sn trailer and is answered through RPCReplyAndDropNetPacket.
enum class HandlerKind : uint8_t { Message, Request };

// Built: the handler works. Empty: it reads nothing and answers 0. Pending: it reads nothing,
// answers 2 and warns once per opcode until its feature replaces it.
enum class HandlerState : uint8_t { Built, Empty, Pending };

// The handler families, one file each in src/handlers/.
#define HANDLER_FAMILY_LIST(X)                     \
    X(Login, "LoginHandlers.cpp")                  \
    X(MapEntry, "MapEntryHandlers.cpp")            \
    X(WorldObject, "WorldObjectHandlers.cpp")      \
    X(UnitState, "UnitStateHandlers.cpp")          \
    X(Team, "TeamHandlers.cpp")                    \
    X(Movement, "MovementHandlers.cpp")            \
    X(SpellCombat, "SpellCombatHandlers.cpp")      \
    X(ItemGain, "ItemGainHandlers.cpp")            \
    X(QuestCue, "QuestCueHandlers.cpp")            \
    X(ChatSocial, "ChatSocialHandlers.cpp")        \
    X(MountPetTitle, "MountPetTitleHandlers.cpp")  \
    X(OperatingVip, "OperatingVipHandlers.cpp")    \
    X(RankingArena, "RankingArenaHandlers.cpp")    \
    X(GuildSiege, "GuildSiegeHandlers.cpp")        \
    X(TradeDuel, "TradeDuelHandlers.cpp")          \
    X(AuctionShop, "AuctionShopHandlers.cpp")      \
    X(Instance, "InstanceHandlers.cpp")            \
    X(Battlefield, "BattlefieldHandlers.cpp")      \
    X(WorldEvent, "WorldEventHandlers.cpp")

enum class HandlerFamily : uint8_t {
#define HANDLER_FAMILY_ENUMERATOR_(name, file) name,
    HANDLER_FAMILY_LIST(HANDLER_FAMILY_ENUMERATOR_)
#undef HANDLER_FAMILY_ENUMERATOR_
};

struct HandlerRecord {
    uint16_t opcode;
    const char* opcodeName;   // the GAME_OPCODE name
    std::string handlerName;  // HandlerNameOf(opcodeName)
    HandlerKind kind;
    HandlerState state;
    HandlerFamily family;
};

// "Handle" and the words after the SMSG_ or CMSG_ prefix, each word's first letter and every
// letter after a digit upper case, the other letters lower case: SMSG_LEVEL1KTOWER_INFO gives
// HandleLevel1KtowerInfo.
std::string HandlerNameOf(std::string_view opcodeName);

// The family's file name in src/handlers/.
const char* HandlerFamilyFile(HandlerFamily family);

// The records, in ascending opcode order (HandlerTableTest counts them).
const std::vector<HandlerRecord>& HandlerRecords();

// The opcode table of docs/handlers.md, as the tools/handlersdoc generator writes it.
std::string HandlersTableMarkdown();
