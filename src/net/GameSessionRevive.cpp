/*
 * Sends the player's revive requests one-way: the general one carries a revive type, and the other
 * three are messages without arguments.
 */
#include "net/GameSession.h"
#include "net/ReviveMessages.h"

void GameSession::SendPlayerRevive(int8_t reviveType) {
    CMsgPlayerRevive revive;
    revive.reviveType = reviveType;
    SendMessage(revive);
}

void GameSession::SendPlayerPrivateRevive() { SendMessage(CMsgPlayerPrivateRevive{}); }
void GameSession::SendPlayerAcceptRevive() { SendMessage(CMsgPlayerAcceptRevive{}); }
void GameSession::SendSiegeWarRevive() { SendMessage(CMsgSiegeWarRevive{}); }
