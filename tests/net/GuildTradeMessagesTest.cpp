// The guild, siege-war and trade answers: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/GuildTradeMessages.h"

namespace guildtrademessagestest {

DECLARED_MESSAGE_TESTS(GuildTrade, GuildTradeMessageTypes)

} // namespace guildtrademessagestest
