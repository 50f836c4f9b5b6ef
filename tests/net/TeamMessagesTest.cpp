// The team requests: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/TeamMessages.h"

namespace teammessagestest {

DECLARED_MESSAGE_TESTS(Team, TeamMessageTypes)

} // namespace teammessagestest
