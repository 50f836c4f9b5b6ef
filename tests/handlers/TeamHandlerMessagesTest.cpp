// The team handler's own requests round-trip and refuse their truncations.
#include "features/guild/team/TeamHandlerMessages.h"
#include "net/DeclaredMessageTest.h"

namespace teamhandlermessagestest {
DECLARED_MESSAGE_TESTS(TeamHandler, TeamHandlerMessageTypes)
} // namespace teamhandlermessagestest
