// The engine's web request: an asynchronous transfer polled each frame. "http://" and
// "https://" addresses go through libcurl on one platform worker thread (one multi handle
// for all requests); a plain GET of "file://", "jar:file://" and plain paths is read from
// disk as the local-file request does. Certificates and host names are always verified;
// the setting "HttpCaFile", when set, names the CA bundle to trust in place of the
// system's (tests trust their own CA this way).
//
// Besides the GET into memory: a GET whose body streams into a file, a multipart form POST
// and a raw-body upload with a content type and a method. The decoders of a finished body
// (texture, asset bundle, audio clip) are in WebDecoders.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plaf {

// One section of a multipart form: a plain field, or a file part when `fileName` is set.
struct WebFormSection {
    std::string name;
    std::vector<uint8_t> data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: the default of its kind
};

class WebRequest {
public:
    // Starts a GET. `timeoutSeconds` bounds the whole transfer (0: no bound).
    static std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds = 0);
    // A GET whose body is written straight into `filePath` (created, or emptied when it
    // exists; a symbolic link at that path is refused, never followed). A body that grows
    // past `maxBytes` (0: no bound) ends the transfer as a network error; what arrived
    // stays in the file. http and https only. Bytes() stays empty.
    static std::shared_ptr<WebRequest> GetToFile(const std::string& url, const std::string& filePath, uint64_t maxBytes);
    // A multipart form POST (one part per section, in order). http and https only.
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, std::vector<WebFormSection> sections);
    // Sends `body` as the raw request body with `method` ("PUT", "POST", ...) and the
    // Content-Type `contentType` (empty: no Content-Type header). http and https only.
    static std::shared_ptr<WebRequest> Upload(const std::string& url, const std::string& method,
                                              std::vector<uint8_t> body, const std::string& contentType);

    virtual ~WebRequest() = default;

    virtual bool IsDone() const = 0;
    // Download progress 0..1 (0 while the size is unknown; 1 once done).
    virtual float Progress() const = 0;
    virtual uint64_t BytesDownloaded() const = 0;
    // The body; complete once IsDone().
    virtual const std::vector<uint8_t>& Bytes() const = 0;
    virtual std::string Text() const = 0;
    // Empty on success; else a readable text: the network error (connection, TLS, time-out,
    // missing file, a body over its bound, a file that cannot be written) or, for a status
    // of 400 and up, "HTTP " + status.
    virtual const std::string& Error() const = 0;
    // No answer at all (connection, TLS, time-out, unreadable local file), or a body that
    // could not be taken whole (over its bound, unwritable file).
    virtual bool IsNetworkError() const = 0;
    // An answer with a status of 400 or more.
    virtual bool IsHttpError() const = 0;
    // The HTTP status (0 for local files and network errors).
    virtual long Status() const = 0;
    virtual const std::string& Url() const = 0;
    // Stops the transfer and frees the body (the engine's Dispose); IsDone() becomes true.
    virtual void Abort() = 0;
    // Blocks until done or `seconds` passed; true when done (tests, off-main-thread loaders).
    virtual bool WaitForDone(double seconds) = 0;
};

} // namespace plaf
