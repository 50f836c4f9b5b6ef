// The attribute requests and replies round-trip and refuse their truncations.
#include "features/pets/attributes/AttributeMessages.h"
#include "net/DeclaredMessageTest.h"

namespace attributemessagestest {
DECLARED_MESSAGE_TESTS(Attribute, AttributeMessageTypes)
} // namespace attributemessagestest
