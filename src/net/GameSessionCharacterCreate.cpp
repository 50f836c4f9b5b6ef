// The character create request of the game session.
#include "net/GameSession.h"
#include "net/RequestMessages.h"

void GameSession::SendCreateCharacter(const std::string& name, uint8_t career) {
    SendMessage(netmsg::Make<CMsgCharacterCreate>(name, career));
}
