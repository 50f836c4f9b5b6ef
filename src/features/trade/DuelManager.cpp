#include "features/trade/DuelManager.h"

#include "net/GameSession.h"

void DuelManager::ExitDuel() {
    if (GameSession* session = GameSession::Instance()) session->SendApplyDuelQuit();
}
