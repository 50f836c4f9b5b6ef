// The engine's web request: an asynchronous transfer polled each frame. "http://" and
// "https://" addresses go through libcurl on one platform worker thread (one multi handle
// for all requests); "file://", "jar:file://" and plain paths are read from disk as the
// local-file request does. Certificates and host names are always verified; the setting
// "HttpCaFile", when set, names the CA bundle to trust in place of the system's (tests
// trust their own CA this way).
//
// A form POST (PostForm) sends its fields in the given order as
// "application/x-www-form-urlencoded", every name and value percent-encoded.
//
// A request may write its body to a file as it arrives instead of keeping it (a download of
// any size then holds no more than one piece in memory), and may bound the body's size: a
// longer body, or an announced length above the bound, ends the transfer with an error.
//
// Besides the GET: a multipart form POST and a raw-body upload with a content type and a
// method (http and https only). The decoders of a finished body (texture, asset bundle,
// audio clip) are in WebDecoders.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plaf {

struct WebRequestOptions {
    double timeoutSeconds = 0;  // bounds the whole transfer (0: no bound)
    // When set, the body goes to this file (created, or emptied when it exists; a symbolic
    // link there is refused, never written through) and Bytes() stays empty. The file is
    // complete and closed (not yet flushed to the disk) once the request is done without an
    // error.
    std::string bodyFile;
    uint64_t maxBytes = 0;  // 0: no bound; else a longer body is cut with an error
    // False: a redirect is answered as it stands (an HTTP failure), never followed; requests
    // that carry a credential use this so it is never re-sent elsewhere.
    bool followRedirects = true;
    // HTTP Basic authentication when `basicUser` is set (the caller decides where a
    // credential may go).
    std::string basicUser;
    std::string basicPassword;
    // False: the connection closes after the answer ("Connection: close"), never reused.
    bool keepAlive = true;
    // False: a POST body goes at once, without waiting for "100 Continue".
    bool expectContinue = true;
};

// One section of a multipart form: a plain field, or a file part when `fileName` is set.
struct WebFormSection {
    std::string name;
    std::vector<uint8_t> data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: the default of its kind
};

// One form field: name and value, as plain text (encoded when sent).
using FormField = std::pair<std::string, std::string>;

// "name=value&..." with every byte outside A-Z a-z 0-9 - . _ ~ written as %XX.
std::string FormEncode(const std::vector<FormField>& fields);

class WebRequest {
public:
    // True for "http://" and "https://" addresses, which Get fetches over the network; the
    // others are local reads, which report no progress before their end.
    static bool IsNetworkUrl(const std::string& url);
    // Starts a GET. `timeoutSeconds` bounds the whole transfer (0: no bound).
    static std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds = 0);
    static std::shared_ptr<WebRequest> Get(const std::string& url, const WebRequestOptions& options);
    // Starts a form POST to an "http://" or "https://" address (bodyFile is not used).
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, const std::vector<FormField>& fields,
                                                const WebRequestOptions& options = {});
    // A form POST of a body already encoded (e.g. "&a=1&b=2"), sent as it stands with the
    // form's content type.
    static std::shared_ptr<WebRequest> PostEncodedForm(const std::string& url, std::string encodedBody,
                                                       const WebRequestOptions& options = {});
    // A multipart form POST (one part per section, in order).
    static std::shared_ptr<WebRequest> PostMultipart(const std::string& url, std::vector<WebFormSection> sections);
    // Sends `body` as the raw request body with `method` ("PUT", "POST", ...) and the
    // Content-Type `contentType` (empty: no Content-Type header).
    static std::shared_ptr<WebRequest> Upload(const std::string& url, const std::string& method,
                                              std::vector<uint8_t> body, const std::string& contentType);

    virtual ~WebRequest() = default;

    virtual bool IsDone() const = 0;
    // Download progress 0..1 (0 while the size is unknown; 1 once done).
    virtual float Progress() const = 0;
    virtual uint64_t BytesDownloaded() const = 0;
    // The body; complete once IsDone() (empty when it went to a body file).
    virtual const std::vector<uint8_t>& Bytes() const = 0;
    virtual std::string Text() const = 0;
    // Empty on success; else a readable text: the network error (connection, TLS, time-out,
    // missing file), a body file that cannot be written, a body longer than the bound
    // ("body longer than N bytes"), or, for a status outside 200..299, "HTTP " + status.
    virtual const std::string& Error() const = 0;
    // No answer at all (connection, TLS, time-out, unreadable local file).
    virtual bool IsNetworkError() const = 0;
    // An answer with a status outside 200..299 (a redirect that was not followed included).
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
