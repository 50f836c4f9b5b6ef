// The operating-event, exchange, recharge, card and VIP requests: every declared message
// round-trips and refuses its truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/CommerceMessages.h"

namespace commercemessagestest {

DECLARED_MESSAGE_TESTS(Commerce, CommerceMessageTypes)

} // namespace commercemessagestest
