// The guild requests of the local player: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/GuildMessages.h"

namespace guildmessagestest {

DECLARED_MESSAGE_TESTS(Guild, GuildMessageTypes)

} // namespace guildmessagestest
