#include "platform/LocalFileRequest.h"

#include "platform/PackageArchive.h"
#include "platform/ThreadPool.h"

namespace plaf {

namespace {
constexpr std::string_view kFileScheme = "file://";
} // namespace

struct LocalFileRequestAccess {
    // Plain paths, "file://" URLs and package entries ("jar:file://<zip>!/<entry>").
    static void Read(LocalFileRequest& request) { request.mError = PackageArchive::ReadUri(request.mUri, request.mBytes); }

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
    bool queued = ThreadPool::Shared().QueueUserWorkItem([request] {
        LocalFileRequestAccess::Read(*request);
        LocalFileRequestAccess::Finish(*request);
    });
    if (!queued) {
        request->mError = "Cannot read file '" + PathOf(uri) + "': the platform is shutting down";
        LocalFileRequestAccess::Finish(*request);
    }
    return request;
}

} // namespace plaf
