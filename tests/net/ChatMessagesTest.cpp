// The chat and friend-list requests: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/ChatMessages.h"

namespace chatmessagestest {

DECLARED_MESSAGE_TESTS(Chat, ChatMessageTypes)

} // namespace chatmessagestest
