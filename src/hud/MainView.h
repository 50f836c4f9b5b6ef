// The main screen of the world.
//
// Stand-in: the main screen's issue builds the window. Until then one stand-in object is
// the instance and records the full-screen effect calls.
#pragma once

#include <cstdint>
#include <vector>

class MainView {
public:
    static MainView* Instance();

    // Shows or hides the full-screen effect; its effect file is the ResourceModel row modelId.
    void PlayFullSfx(bool isPlay, uint32_t modelId) { fullSfxPlays.push_back({isPlay, modelId}); }

    struct FullSfxPlay {
        bool isPlay = false;
        uint32_t modelId = 0;
        bool operator==(const FullSfxPlay&) const = default;
    };
    std::vector<FullSfxPlay> fullSfxPlays;
};
