// The answer to the server's speed grant round-trips and refuses its truncations
// (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/MoveSpeedMessages.h"

namespace movespeedmessagestest {

DECLARED_MESSAGE_TESTS(MoveSpeed, MoveSpeedMessageTypes)

} // namespace movespeedmessagestest
