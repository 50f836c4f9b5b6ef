// Batched part loads of a model with one load id per part: requests wait until no batch
// runs, an unchanged id loads nothing, a removal (id 0) drops the part, and a batch ends
// once every part it started has finished, loaded or failed. The sprite model and the
// player model's loading hooks share it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class PartLoadBatch {
public:
    // The waiting mark of a removal.
    static constexpr uint32_t kRemovePart = 0xFFFFFFFF;
    enum class Finished { NotLoading, Pending, BatchEnded };

    explicit PartLoadBatch(int32_t parts);

    // Records the id wanted for a part; the same id again, or one already loaded, is no request.
    void SetWait(int32_t part, uint32_t id);
    bool HasWait() const;
    bool IsLoading() const { return mLoadingFlag != 0; }
    uint32_t LoadingFlag() const { return mLoadingFlag; }
    uint32_t LoadId(int32_t part) const;
    // Starts a batch of the waiting parts when none runs: `remove` for a removal, `load` for
    // a new id, whose bit is set before any load starts (a load that completes at once ends
    // no batch while others wait). The load must report through Finish.
    void Continue(const std::function<void(int32_t part)>& remove,
                  const std::function<void(int32_t part, uint32_t id)>& load);
    // A part's load ended; whether it was loading and whether the batch ended with it.
    Finished Finish(int32_t part);
    // Forgets every id, wait and running load.
    void Reset();

private:
    static uint32_t Bit(int32_t part) { return 1u << static_cast<uint32_t>(part); }
    std::vector<uint32_t> mLoadIds;
    std::vector<uint32_t> mWaitIds;
    uint32_t mLoadingFlag = 0;
};
