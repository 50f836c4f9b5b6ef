// The cut scenes as the player controllers ask about them. The cut-scene code replaces this
// stand-in; until then nothing plays and the state is what was set (tests). Main thread only.
#pragma once

class CutSceneManager {
public:
    static CutSceneManager& Instance();

    // True while a cut scene is loading or playing.
    static bool IsPlayOrLoadCutScene() { return Instance().playOrLoad; }

    // Stops the legacy cut scene (recorded).
    void Stop() { ++stops; }

    bool playOrLoad = false;
    int stops = 0;
};
