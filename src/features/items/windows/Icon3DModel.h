// An item's 3D model shown in a window cell: which model, forge level and classes it shows,
// and whether it spins. A stand-in until the models in windows are built: it keeps what it
// was asked to show and loads nothing.
#pragma once

#include <cstdint>

#include "platform/Component.h"

class Icon3DModel : public plaf::Component {
public:
    // Off: cells that show the same model again skip the render refresh.
    static inline bool ResetRenderer = true;

    void ResetModel(uint32_t resourceID, uint32_t level, uint32_t subClass, uint32_t thirdClass, bool excellent, bool suit);
    void AntoRotate(bool rotate) { mRotating = rotate; }

    uint32_t ResourceID() const { return mResourceID; }
    uint32_t Level() const { return mLevel; }
    bool Rotating() const { return mRotating; }
    int ResetCount() const { return mResets; }

private:
    uint32_t mResourceID = 0, mLevel = 0, mSubClass = 0, mThirdClass = 0;
    bool mExcellent = false, mSuit = false, mRotating = false;
    int mResets = 0;
};
