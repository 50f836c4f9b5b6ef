// The duel stake requests round-trip and refuse their truncations.
#include "features/trade/exchange/DuelMessages.h"
#include "net/DeclaredMessageTest.h"

namespace duelmessagestest {
DECLARED_MESSAGE_TESTS(Duel, DuelMessageTypes)
} // namespace duelmessagestest
