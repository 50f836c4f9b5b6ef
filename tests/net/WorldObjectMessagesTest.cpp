// The requests that the world objects send: every declared message round-trips and refuses
// its truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/WorldObjectMessages.h"

namespace worldobjectmessagestest {

DECLARED_MESSAGE_TESTS(WorldObject, WorldObjectMessageTypes)

} // namespace worldobjectmessagestest
