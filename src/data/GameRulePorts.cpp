/*
 * Holds one shared slot table; Reset empties it in place, so references from Get() stay valid.
 */
#include "data/GameRulePorts.h"

GameRulePorts& GameRulePorts::Get() {
    static GameRulePorts ports;
    return ports;
}

void GameRulePorts::Reset() { Get() = GameRulePorts{}; }
