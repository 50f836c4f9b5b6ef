// The game's sound player as the controllers use it: plays a sound file by name in an audio
// category. The audio subsystem replaces this stand-in; until then every play is recorded.
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum class AudioType { UI = 0, Player = 1 };

class AudioManager {
public:
    static AudioManager& Instance();

    void Play(const std::string& name, AudioType type) { mPlays.emplace_back(name, type); }
    const std::vector<std::pair<std::string, AudioType>>& Plays() const { return mPlays; }
    void ClearPlays() { mPlays.clear(); }

private:
    std::vector<std::pair<std::string, AudioType>> mPlays;
};
