// Reads a local file ("file://" URI or plain path) off the main thread, as the engine's
// web request does for local files. The request is done on a later frame. A read may copy
// the file to a body file instead of keeping the bytes, and may bound the size it accepts.
#pragma once

#include "platform/ManualResetEvent.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plaf {

struct LocalReadOptions {
    // When set, the bytes are copied to this file (created, or emptied when it exists; a
    // symbolic link there is refused) and Bytes() stays empty.
    std::string bodyFile;
    uint64_t maxBytes = 0;  // 0: no bound; a longer file is an error (nothing is kept)
};

class LocalFileRequest {
public:
    static std::shared_ptr<LocalFileRequest> Get(const std::string& uri, const LocalReadOptions& options = {});

    bool IsDone() const { return mDone.load(std::memory_order_acquire); }
    // Empty when the read succeeded; else a readable error text naming the file.
    const std::string& Error() const { return mError; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    // The bytes read (also those copied to a body file).
    uint64_t Size() const { return mSize; }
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
    uint64_t mSize = 0;
    std::atomic<bool> mDone{false};
    ManualResetEvent mDoneEvent;
    friend struct LocalFileRequestAccess;
};

} // namespace plaf
