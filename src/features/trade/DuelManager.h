// The duel state the duel windows will share; for now only leaving a duel, which the main
// window's exit button asks for.
#pragma once

#include <functional>

#include "app/ObjGUID.h"

class DuelManager {
public:
    // Challenges the player on the duel field (823); `onOutcome` gets true exactly when the
    // server took the challenge.
    static void ApplyDuel(ObjGUID target, std::function<void(bool)> onOutcome);
    // Sends the one-way duel quit (827).
    static void ExitDuel();
};
