// The contact pop-up's request round-trips and refuses its truncations.
#include "features/social/ContactPopupMessages.h"
#include "net/DeclaredMessageTest.h"

namespace contactpopupmessagestest {
DECLARED_MESSAGE_TESTS(ContactPopup, ContactPopupMessageTypes)
} // namespace contactpopupmessagestest
