// The timeline transports as the scene switch and the player control ask about them: the
// forced next cutscene, the stop and play requests (recorded) and whether a transport's cut
// scene plays. The transport player replaces this stand-in; until then nothing sets the
// forced id and nothing plays, and the playing state is what was set (tests). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class TransportManager {
public:
    static TransportManager& Instance();

    // True while a transport's cut scene plays.
    static bool IsPlayCutScene() { return Instance().playCutScene; }

    bool playCutScene = false;

    // The cutscene that must play once the next scene is active; 0 for none.
    uint32_t m_nForcePlayNextCutSceneId = 0;

    void Stop() { ++stops; }
    void Play(uint32_t cutSceneId) { played.push_back(cutSceneId); }

    int stops = 0;
    std::vector<uint32_t> played;
};
