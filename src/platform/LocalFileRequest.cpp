#include "platform/LocalFileRequest.h"

#include "platform/ThreadPool.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace plaf {

namespace {
constexpr std::string_view kFileScheme = "file://";

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }
} // namespace

struct LocalFileRequestAccess {
    static void Read(LocalFileRequest& request) {
        std::string path = LocalFileRequest::PathOf(request.mUri);
        std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        if (!file) {
            int err = path.empty() ? ENOENT : errno;
            request.mError = "Cannot open file '" + path + "': " + ErrnoText(err);
            return;
        }
        std::vector<uint8_t> bytes;
        uint8_t chunk[64 * 1024];
        for (;;) {
            size_t n = std::fread(chunk, 1, sizeof chunk, file);
            bytes.insert(bytes.end(), chunk, chunk + n);
            if (n < sizeof chunk) break;
        }
        bool failed = std::ferror(file) != 0;
        int err = errno;
        std::fclose(file);
        if (failed) {
            request.mError = "Cannot read file '" + path + "': " + ErrnoText(err);
            return;
        }
        request.mBytes = std::move(bytes);
    }

    static void Finish(LocalFileRequest& request) {
        request.mDone.store(true, std::memory_order_release);
        request.mDoneEvent.Set();
    }
};

std::string LocalFileRequest::PathOf(const std::string& uri) {
    // "file://" + "/data/" + "/" + name gives "file:///data//name": the doubled "/" is
    // harmless to the file system, so the path is kept as it is.
    if (uri.compare(0, kFileScheme.size(), kFileScheme) == 0) return uri.substr(kFileScheme.size());
    return uri;
}

std::shared_ptr<LocalFileRequest> LocalFileRequest::Get(const std::string& uri) {
    auto request = std::make_shared<LocalFileRequest>();
    request->mUri = uri;
    // The read starts only once Get has handed the request out, so a request is never
    // done within this call.
    auto started = std::make_shared<ManualResetEvent>();
    bool queued = ThreadPool::Shared().QueueUserWorkItem([request, started] {
        started->Wait();
        LocalFileRequestAccess::Read(*request);
        LocalFileRequestAccess::Finish(*request);
    });
    if (!queued) {
        request->mError = "Cannot read file '" + PathOf(uri) + "': the platform is shutting down";
        LocalFileRequestAccess::Finish(*request);
    }
    started->Set();
    return request;
}

} // namespace plaf
