#include "data/BlockStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

BlockStream::BlockStream(std::span<const uint8_t> deflated, size_t maxBytes)
    : mInflater(deflated, std::min<size_t>(maxBytes, INT_MAX)),
      mWindow(std::vector<uint8_t>(std::clamp<size_t>(WindowBytes, 1, INT_MAX)), 0, 0) {}

void BlockStream::Refill(int start) {
    const int kept = mWindow.GetWritePosition() - start;
    if (start == 0 && kept == mWindow.Capacity()) {
        if (kept == INT_MAX) {
            // A window of INT_MAX bytes from the block's start cannot grow: the block ends
            // here or inflates beyond the bound, which this byte tells.
            uint8_t probe;
            mInflater.Inflate(&probe, 1);
            return;
        }
        std::vector<uint8_t> grown(std::min<size_t>(size_t{2} * static_cast<size_t>(kept), INT_MAX));
        std::memcpy(grown.data(), mWindow.Data(), static_cast<size_t>(kept));
        mWindow = NetBuffer(std::move(grown), 0, kept);
    } else {
        std::memmove(mWindow.Data(), mWindow.Data() + start, static_cast<size_t>(kept));
        mBase += static_cast<size_t>(start);
        mWindow.Clear();
        mWindow.SetWritePosition(kept);
    }
    const size_t room = static_cast<size_t>(mWindow.Capacity() - kept);
    const size_t got = mInflater.Inflate(mWindow.Data() + kept, room);
    mWindow.SetWritePosition(kept + static_cast<int>(got));
}

void BlockStream::OnShortRead(int start, const NetBufferOutOfRange& error) {
    if (mInflater.Finished()) {
        // The block positions are below INT_MAX: the block inflates to at most that.
        const int base = static_cast<int>(mBase);
        throw NetBufferOutOfRange(error.ReadPosition() + base, error.WritePosition() + base, error.Size());
    }
    Refill(start);
}

void BlockStream::Finish() {
    while (!mInflater.Finished()) {
        mWindow.Clear();
        mInflater.Inflate(mWindow.Data(), static_cast<size_t>(mWindow.Capacity()));
    }
}
