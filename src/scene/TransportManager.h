// The transports' cut scenes as the player control asks about them. The transport code
// replaces this stand-in; until then nothing plays and the state is what was set (tests).
// Main thread only.
#pragma once

class TransportManager {
public:
    static TransportManager& Instance();

    // True while a transport's cut scene plays.
    static bool IsPlayCutScene() { return Instance().playCutScene; }

    bool playCutScene = false;
};
