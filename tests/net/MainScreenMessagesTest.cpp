// The requests of the in-world main screen: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/MainScreenMessages.h"

namespace mainscreenmessagestest {

DECLARED_MESSAGE_TESTS(MainScreen, MainScreenMessageTypes)

} // namespace mainscreenmessagestest
