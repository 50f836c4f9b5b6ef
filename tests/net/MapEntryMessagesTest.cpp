// The messages that take the hero into and out of a map instance: every declared message
// round-trips and refuses its truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/MapEntryMessages.h"

namespace mapentrymessagestest {

DECLARED_MESSAGE_TESTS(MapEntry, MapEntryMessageTypes)

} // namespace mapentrymessagestest
