// The mail box requests and replies: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/MailMessages.h"

namespace mailmessagestest {

DECLARED_MESSAGE_TESTS(Mail, MailMessageTypes)

} // namespace mailmessagestest
