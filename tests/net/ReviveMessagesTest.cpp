// The revive requests: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/ReviveMessages.h"

namespace revivemessagestest {

DECLARED_MESSAGE_TESTS(Revive, ReviveMessageTypes)

} // namespace revivemessagestest
