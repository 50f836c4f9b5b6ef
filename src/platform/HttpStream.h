// Blocking HTTP for worker threads: a HEAD for a file's announced length, and a GET whose
// body is read piece by piece, optionally from a byte offset ("Range: bytes=N-"). TLS
// verification is always on; the setting "HttpCaFile", when set, names the CA bundle to
// trust in place of the system's. Both run on the caller's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace plaf {

class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpStreamOptions {
    long timeoutMs = 30000;           // connecting, and waiting for the response headers
    long readWriteTimeoutMs = 30000;  // the body: no byte for this long ends the transfer
    bool keepAlive = false;
    std::optional<int64_t> rangeFrom;  // ask for the bytes from this offset to the end
};

class HttpStream {
public:
    // Sends the GET and returns once the response headers arrived. Throws HttpError when no
    // response comes (connection, TLS, time-out). Any status is returned, not thrown.
    static std::unique_ptr<HttpStream> Get(const std::string& url, const HttpStreamOptions& options);
    // A HEAD request: the response's content length, or -1 when it gives none. Throws HttpError
    // when no response comes or the status is 400 or more.
    static int64_t Head(const std::string& url, long timeoutMs);

    virtual ~HttpStream() = default;  // aborts a transfer still running

    virtual long Status() const = 0;
    // The Content-Length of the response, or -1.
    virtual int64_t ContentLength() const = 0;
    // The first byte position of a Content-Range header ("bytes 300-999/1000" gives 300).
    virtual std::optional<int64_t> ContentRangeStart() const = 0;
    // The next piece of the body, at most `maxBytes`; 0 at the end of the body. Throws
    // HttpError on a read error or time-out.
    virtual size_t Read(uint8_t* buffer, size_t maxBytes) = 0;
    virtual void Abort() = 0;
};

} // namespace plaf
