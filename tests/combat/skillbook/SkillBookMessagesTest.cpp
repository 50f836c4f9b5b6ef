// The skill book's requests round-trip and refuse their truncations.
#include "combat/skillbook/SkillBookMessages.h"
#include "net/DeclaredMessageTest.h"

namespace skillbookmessagestest {
DECLARED_MESSAGE_TESTS(SkillBook, SkillBookMessageTypes)
} // namespace skillbookmessagestest
