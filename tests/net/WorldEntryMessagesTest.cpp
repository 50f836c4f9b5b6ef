// The requests sent as the local player enters the world: every declared message round-trips
// and refuses its truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/WorldEntryMessages.h"

namespace worldentrymessagestest {

DECLARED_MESSAGE_TESTS(WorldEntry, WorldEntryMessageTypes)

} // namespace worldentrymessagestest
