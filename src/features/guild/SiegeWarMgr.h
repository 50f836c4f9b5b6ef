// The siege and devil-land manager as the world-event messages reach it: the entry
// confirmation, recorded with its toll. The guild code replaces this stand-in (the devil
// land's state request, the confirmation box and the join request). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class SiegeWarMgr {
public:
    // Made on first use.
    static SiegeWarMgr& Instance() {
        static SiegeWarMgr manager;
        return manager;
    }

    void SureEnter(uint64_t roadToll) { sureEnterTolls.push_back(roadToll); }

    std::vector<uint64_t> sureEnterTolls;
};
