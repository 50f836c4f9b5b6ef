/*
 * Moves part requests through three stages: SetWait stores an id in mWaitIds, Continue moves it to
 * mLoadIds and sets the part's bit in mLoadingFlag, and Finish clears that bit. New requests may
 * arrive during a batch but stay waiting until a later Continue finds the flag at zero.
 */
#include "presentation/PartLoadBatch.h"

#include <algorithm>

// The flag has 32 bits, one for each part, so parts must lie between 0 and 32.
PartLoadBatch::PartLoadBatch(int32_t parts)
    : mLoadIds(static_cast<size_t>(parts), 0), mWaitIds(static_cast<size_t>(parts), 0) {}

void PartLoadBatch::SetWait(int32_t part, uint32_t id) {
    if (part < 0 || static_cast<size_t>(part) >= mLoadIds.size()) return;
    // A request for 0 waits as the removal mark, so a removal already waiting is the same request.
    const uint32_t wanted = id == 0 ? kRemovePart : id;
    if (id == mLoadIds[part] || wanted == mWaitIds[part]) return;
    mWaitIds[part] = wanted;
}

bool PartLoadBatch::HasWait() const {
    for (uint32_t id : mWaitIds)
        if (id != 0) return true;
    return false;
}

uint32_t PartLoadBatch::LoadId(int32_t part) const {
    return part >= 0 && static_cast<size_t>(part) < mLoadIds.size() ? mLoadIds[part] : 0;
}

void PartLoadBatch::Continue(const std::function<void(int32_t)>& remove,
                             const std::function<void(int32_t, uint32_t)>& load) {
    if (!HasWait() || IsLoading()) return;
    std::vector<int32_t> started;
    for (size_t i = 0; i < mWaitIds.size(); ++i) {
        const auto part = static_cast<int32_t>(i);
        const uint32_t waiting = mWaitIds[i];
        // Emptied before the callbacks run, so a request they make for this part waits for the
        // next batch.
        mWaitIds[i] = 0;
        if (waiting == kRemovePart) {
            mLoadIds[i] = 0;
            remove(part);
        } else if (waiting != 0 && waiting != mLoadIds[i]) {
            mLoadIds[i] = waiting;
            mLoadingFlag |= Bit(part);
            started.push_back(part);
        }
    }
    for (int32_t part : started) load(part, mLoadIds[part]);
}

PartLoadBatch::Finished PartLoadBatch::Finish(int32_t part) {
    if (part < 0 || static_cast<size_t>(part) >= mLoadIds.size() || (mLoadingFlag & Bit(part)) == 0)
        return Finished::NotLoading;
    // With parts 0 and 2 loading the flag is 5: finishing 0 leaves 4 and gives Pending, finishing
    // 2 leaves 0 and gives BatchEnded.
    mLoadingFlag &= ~Bit(part);
    return mLoadingFlag == 0 ? Finished::BatchEnded : Finished::Pending;
}

void PartLoadBatch::Reset() {
    std::fill(mLoadIds.begin(), mLoadIds.end(), 0);
    std::fill(mWaitIds.begin(), mWaitIds.end(), 0);
    mLoadingFlag = 0;
}
