// The cut scenes as the player controllers and the cutscene scene's components ask about
// them. The cut-scene code replaces this stand-in; until then nothing plays and the state is
// what was set (tests). Main thread only.
#pragma once

#include <vector>

namespace plaf {
class GameObject;
}

class CutSceneManager {
public:
    static CutSceneManager& Instance();

    // True while a cut scene is loading or playing.
    static bool IsPlayOrLoadCutScene() { return Instance().playOrLoad; }
    // True while a cut scene plays, and while one loads.
    static bool IsPlayCutScene() { return Instance().playing; }
    static bool IsLoadingCutScene() { return Instance().loading; }
    // The real time at which the current cut scene's scene was loaded (its begin-play time).
    static float GetCurCutSceneBeginPlayTime() { return Instance().beginPlayTime; }

    // Stops the legacy cut scene (recorded).
    void Stop() { ++stops; }
    // The exclusive mode of the cut scene whose scene has this root (recorded).
    void BeginPlay(plaf::GameObject* root) { beginPlays.push_back(root); }

    bool playOrLoad = false;
    bool playing = false;
    bool loading = false;
    float beginPlayTime = 0;
    int stops = 0;
    std::vector<plaf::GameObject*> beginPlays;
};
