// The move and missile messages round-trip and refuse their truncations; a missile start for
// several targets reads them to the end of the message.
#include "combat/presentation/SpellPresentationMessages.h"
#include "net/DeclaredMessageTest.h"

namespace spellpresentationmessagestest {
DECLARED_MESSAGE_TESTS(SpellPresentation, SpellPresentationMessageTypes)
} // namespace spellpresentationmessagestest
