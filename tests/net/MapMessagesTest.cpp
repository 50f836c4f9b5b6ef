// The map windows' requests and replies: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/MapMessages.h"

namespace mapmessagestest {

DECLARED_MESSAGE_TESTS(Map, MapMessageTypes)

} // namespace mapmessagestest
