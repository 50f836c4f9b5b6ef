// The hosting requests round-trip and refuse their truncations.
#include "features/activities/hosting/HostingMessages.h"
#include "net/DeclaredMessageTest.h"

namespace hostingmessagestest {
DECLARED_MESSAGE_TESTS(Hosting, HostingMessageTypes)
} // namespace hostingmessagestest
