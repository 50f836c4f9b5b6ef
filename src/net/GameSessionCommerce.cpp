#include "net/CommerceMessages.h"
#include "net/GameSession.h"

void GameSession::SendOperatingGetDetail(uint64_t key) {
    CMsgOperatingGetDetail request;
    request.key = key;
    SendMessage(request);
}

void GameSession::SendOperatingGetQueryShort(uint64_t key) {
    CMsgOperatingQueryShortHot request;
    request.key = key;
    SendMessage(request);
}

void GameSession::SendGetExchangeItemInfo() { SendMessage(CMsgGetExchangeItemInfo{}); }
