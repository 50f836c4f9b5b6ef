// The main screen's view. Stand-in: the main-view issue builds it; until then it keeps the
// full-screen UI effects it was asked to play, by name.
#pragma once

#include <string>
#include <vector>

class MainView {
public:
    static MainView& Instance() {
        static MainView instance;
        return instance;
    }

    void PlayFullSfxtime(const std::string& sfxName) { fullSfxPlays.push_back(sfxName); }

    std::vector<std::string> fullSfxPlays;
};
