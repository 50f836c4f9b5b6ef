#include "platform/LocalFileRequest.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/OutputFile.h"
#include "platform/PackageArchive.h"
#include "platform/ThreadPool.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

namespace {
constexpr std::string_view kFileScheme = "file://";

std::string CannotWrite(const std::string& path, std::error_code ec) { return "cannot write " + path + ": " + ec.message(); }

// Copies the plain file `from` to `to` piece by piece; the error text, or "".
std::string CopyPieces(const std::string& from, const std::string& to, uint64_t maxBytes, uint64_t& copied) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return "Cannot open file '" + from + "': " + std::strerror(errno);
    std::error_code ec;
    OutputFile out = OutputFile::Create(to, LinkPolicy::Refuse, ec);
    std::string error = out.IsOpen() ? "" : CannotWrite(to, ec);
    uint8_t piece[64 * 1024];
    while (error.empty()) {
        size_t n = std::fread(piece, 1, sizeof piece, in);
        if (n == 0) {
            if (std::ferror(in)) error = "Cannot read file '" + from + "': " + std::strerror(errno);
            break;
        }
        if (maxBytes && copied + n > maxBytes) {
            error = BodyTooLongText(maxBytes);
        } else if ((ec = out.Write(std::span<const uint8_t>(piece, n)))) {
            error = CannotWrite(to, ec);
        } else {
            copied += n;
        }
    }
    std::fclose(in);
    if (out.IsOpen() && (ec = out.Close()) && error.empty()) error = CannotWrite(to, ec);
    return error;
}

// Writes `bytes` as the whole content of `to`; the error text, or "".
std::string WriteBodyFile(const std::string& to, std::span<const uint8_t> bytes) {
    std::error_code ec;
    OutputFile out = OutputFile::Create(to, LinkPolicy::Refuse, ec);
    if (!out.IsOpen()) return CannotWrite(to, ec);
    ec = out.Write(bytes);
    std::error_code closed = out.Close();
    if (!ec) ec = closed;
    return ec ? CannotWrite(to, ec) : "";
}
} // namespace

struct LocalFileRequestAccess {
    // Plain paths, "file://" URLs and package entries ("jar:file://<zip>!/<entry>"). A plain
    // file is measured before it is read, and copied piece by piece to a body file.
    static void Read(LocalFileRequest& request, const LocalReadOptions& options) {
        if (!PackageArchive::IsPackageUri(request.mUri)) {
            std::string path = LocalFileRequest::PathOf(request.mUri);
            std::error_code ec;
            uint64_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
            if (!ec && options.maxBytes && size > options.maxBytes) {
                request.mError = BodyTooLongText(options.maxBytes);
                return;
            }
            if (!options.bodyFile.empty()) {
                request.mError = CopyPieces(path, options.bodyFile, options.maxBytes, request.mSize);
                return;
            }
        }
        request.mError = PackageArchive::ReadUri(request.mUri, request.mBytes);
        if (request.mError.empty() && options.maxBytes && request.mBytes.size() > options.maxBytes)
            request.mError = BodyTooLongText(options.maxBytes);
        if (request.mError.empty()) request.mSize = request.mBytes.size();
        if (request.mError.empty() && !options.bodyFile.empty()) request.mError = WriteBodyFile(options.bodyFile, request.mBytes);
        if (!request.mError.empty() || !options.bodyFile.empty()) request.Dispose();
    }

    // A read that throws (a file too large for memory) ends as a failed read, never as one
    // that is not done.
    static void ReadOrFail(LocalFileRequest& request, const LocalReadOptions& options) {
        std::string what;
        try {
            Read(request, options);
            return;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "unknown error";
        }
        request.Dispose();
        request.mSize = 0;
        request.mError = "Cannot read file '" + LocalFileRequest::PathOf(request.mUri) + "': " + what;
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

std::shared_ptr<LocalFileRequest> LocalFileRequest::Get(const std::string& uri, const LocalReadOptions& options) {
    auto request = std::make_shared<LocalFileRequest>();
    request->mUri = uri;
    bool queued = ThreadPool::Shared().QueueUserWorkItem([request, options] {
        LocalFileRequestAccess::ReadOrFail(*request, options);
        LocalFileRequestAccess::Finish(*request);
    });
    if (!queued) {
        request->mError = "Cannot read file '" + PathOf(uri) + "': the platform is shutting down";
        LocalFileRequestAccess::Finish(*request);
    }
    return request;
}

} // namespace plaf
