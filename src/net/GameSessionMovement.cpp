/*
 * Sends the move speed sync answer, carrying inst and key unchanged.
 */
#include "net/GameSession.h"
#include "net/MoveSpeedMessages.h"

void GameSession::SendMoveSpeedSyncResp(uint32_t inst, uint32_t key) {
    CMsgMoveSpeedSyncResp answer;
    answer.inst = inst;
    answer.key = key;
    SendMessage(answer);
}
