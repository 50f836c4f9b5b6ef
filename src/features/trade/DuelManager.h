// The duel state the duel windows will share; for now only leaving a duel, which the main
// window's exit button asks for.
#pragma once

class DuelManager {
public:
    // Sends the one-way duel quit (827).
    static void ExitDuel();
};
