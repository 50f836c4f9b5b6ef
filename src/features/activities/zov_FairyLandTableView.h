// The hang-up time view: the valid and used hosting time and the hang-up experience, redrawn
// when dirty. While it is open it is the `instance`; messages for it are dropped while it is
// closed.
//
// Stand-in: the view keeps the values and the dirty mark; the activities issue draws them.
#pragma once

#include <cstdint>

class NetBuffer;

class zov_FairyLandTableView {
public:
    // The open view, or null.
    static zov_FairyLandTableView* instance;

    // Opens the view (it becomes the instance); closing clears the instance.
    zov_FairyLandTableView() { instance = this; }
    ~zov_FairyLandTableView() {
        if (instance == this) instance = nullptr;
    }
    zov_FairyLandTableView(const zov_FairyLandTableView&) = delete;
    zov_FairyLandTableView& operator=(const zov_FairyLandTableView&) = delete;

    // u64 valid hosting time, then to the end u64 values added to the hosting time.
    void ReadPaperDataBaiJU(NetBuffer& packet);
    // Adds the experience to the view's hang-up experience.
    void ReadPaperDataBaiJuEXP(uint64_t exp);

    uint64_t validHostingTime = 0;
    uint64_t hostingTime = 0;
    uint64_t hangUpExp = 0;
    bool dirty = false;
};
