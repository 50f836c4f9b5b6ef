// The hero's cast requests round-trip and refuse their truncations.
#include "control/hero/SpellCastMessages.h"
#include "net/DeclaredMessageTest.h"

namespace spellcastmessagestest {
DECLARED_MESSAGE_TESTS(SpellCast, SpellCastMessageTypes)
} // namespace spellcastmessagestest
