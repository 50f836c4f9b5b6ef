#include "features/trade/DuelManager.h"

#include <utility>

#include "net/GameSession.h"

void DuelManager::ExitDuel() {
    if (GameSession* session = GameSession::Instance()) session->SendApplyDuelQuit();
}

void DuelManager::ApplyDuel(ObjGUID target, std::function<void(bool)> onOutcome) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        if (onOutcome) onOutcome(false);
        return;
    }
    session->SendApplyDuelField(target, std::move(onOutcome));
}
