// Reads a local file ("file://" URI or plain path) off the main thread, as the engine's
// web request does for local files. The request is done on a later frame.
#pragma once

#include "platform/ManualResetEvent.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plaf {

class LocalFileRequest {
public:
    static std::shared_ptr<LocalFileRequest> Get(const std::string& uri);

    bool IsDone() const { return mDone.load(std::memory_order_acquire); }
    // Empty when the read succeeded; else a readable error text naming the file.
    const std::string& Error() const { return mError; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(mBytes); }
    // Releases the data early.
    void Dispose() { mBytes.clear(); mBytes.shrink_to_fit(); }
    const std::string& Uri() const { return mUri; }
    // The file path the URI names ("file://" removed).
    static std::string PathOf(const std::string& uri);
    // Blocks until the request is done or `seconds` passed; true when done (tests, loaders off the main thread).
    bool WaitForDone(double seconds) { return mDoneEvent.WaitFor(seconds); }

private:
    std::string mUri;
    std::string mError;
    std::vector<uint8_t> mBytes;
    std::atomic<bool> mDone{false};
    ManualResetEvent mDoneEvent;
    friend struct LocalFileRequestAccess;
};

} // namespace plaf
