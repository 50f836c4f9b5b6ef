// The offline hang-up and auto-combat messages: every one round-trips and refuses its
// truncations.
#include "control/hangup/HangupMessages.h"
#include "net/DeclaredMessageTest.h"

namespace hangupmessagestest {
DECLARED_MESSAGE_TESTS(Hangup, HangupMessageTypes)
} // namespace hangupmessagestest
