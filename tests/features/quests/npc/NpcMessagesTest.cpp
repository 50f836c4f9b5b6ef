// The NPC dialog requests round-trip and refuse their truncations.
#include "features/quests/npc/NpcMessages.h"
#include "net/DeclaredMessageTest.h"

namespace npcmessagestest {
DECLARED_MESSAGE_TESTS(Npc, NpcMessageTypes)
} // namespace npcmessagestest
