// Who logs in to the game server: the language, the chosen server's logical id and the
// verified account (GameSession::loginIdentity, filled by the front-end module).
#pragma once

#include "net/GameSession.h"

LoginIdentity GameServerLoginIdentity();
