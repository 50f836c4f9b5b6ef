/*
 * Records the requested model and counts every call, even one that repeats the values already
 * held.
 */
#include "features/items/windows/Icon3DModel.h"

void Icon3DModel::ResetModel(uint32_t resourceID, uint32_t level, uint32_t subClass, uint32_t thirdClass, bool excellent,
                             bool suit) {
    mResourceID = resourceID;
    mLevel = level;
    mSubClass = subClass;
    mThirdClass = thirdClass;
    mExcellent = excellent;
    mSuit = suit;
    ++mResets;
}
