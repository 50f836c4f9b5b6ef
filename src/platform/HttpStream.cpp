/*
 * Turns libcurl's push-style callbacks into a stream the caller pulls from. The constructor drives
 * the transfer until the final response headers are in, and OnHeader and OnBody store what arrives
 * in the object. Read hands out the buffered bytes and drives the transfer again only when none
 * are left. Abort releases the handles and is shared by the destructor and the constructor's
 * failure paths. Head skips all of this and performs one blocking request on an easy handle of its
 * own.
 */
#include "platform/HttpStream.h"

#include "platform/CurlSupport.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

namespace plaf {

namespace {

using Clock = std::chrono::steady_clock;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;

// The caller owns `errors` and `headers` and must keep both alive as long as the returned handle:
// libcurl does not copy a header list, it keeps the pointer.
EasyPtr NewEasy(const std::string& url, curl::ErrorBuffer& errors, bool keepAlive, long timeoutMs, ListPtr& headers) {
    curl::EnsureGlobalInit();
    EasyPtr easy(curl_easy_init());
    if (!easy) throw HttpError("Cannot start a request for " + url);
    curl::ConfigureEasy(easy.get(), url, errors);
    // At least 1, because libcurl reads 0 as its own default connect time-out rather than as no
    // waiting.
    curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, timeoutMs));
    if (!keepAlive) {
        curl_easy_setopt(easy.get(), CURLOPT_FORBID_REUSE, 1L);
        headers.reset(curl_slist_append(nullptr, "Connection: close"));
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    }
    return easy;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

// Accepts plain digits only, so a sign, a space or an empty text gives nullopt. The limit of 18
// digits keeps the largest value below the int64_t maximum, so the multiplication cannot overflow.
std::optional<int64_t> ParseNumber(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A GET whose body is handed over as the reader asks for it: the transfer moves on only
// inside Get and Read, on the caller's thread, through a multi handle of its own.
class CurlHttpStream final : public HttpStream {
public:
    CurlHttpStream(const std::string& url, const HttpStreamOptions& options)
        : mUrl(url), mReadTimeoutMs(options.readWriteTimeoutMs) {
        mEasy = NewEasy(url, mErrors, options.keepAlive, options.timeoutMs, mHeaders);
        CURL* easy = mEasy.get();
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlHttpStream::OnHeader);
        // libcurl keeps this raw pointer for its callbacks, so the object must stay at one address
        // while the handle lives.
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpStream::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (options.rangeFrom) {
            // An offset of 300 becomes "300-", an open-ended range; libcurl copies the string, so
            // a local is enough.
            std::string range = std::to_string(*options.rangeFrom) + "-";
            curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
        }
        mMulti = curl_multi_init();
        if (!mMulti || curl_multi_add_handle(mMulti, easy) != CURLM_OK) {
            // A throwing constructor never reaches the destructor, and mMulti is a raw pointer, so
            // each failure here has to call Abort itself.
            Abort();
            throw HttpError("Cannot start a request for " + url);
        }
        if (!Drive(options.timeoutMs, [this] { return mHeadersDone; })) {
            Abort();
            throw HttpError("Timed out after " + std::to_string(options.timeoutMs) +
                            " ms waiting for the response from " + url);
        }
        // Drive also returns true when the transfer ended early, for instance on a refused
        // connection, so the headers must be checked separately.
        if (!mHeadersDone) {
            std::string error = mResult == CURLE_OK ? "No response from " + url : curl::ErrorText(mResult, mErrors);
            Abort();
            throw HttpError(error);
        }
    }

    ~CurlHttpStream() override { Abort(); }

    long Status() const override { return mStatus; }
    int64_t ContentLength() const override { return mContentLength; }
    std::optional<int64_t> ContentRangeStart() const override { return mRangeStart; }

    size_t Read(uint8_t* buffer, size_t maxBytes) override {
        if (mAborted) throw HttpError("The request for " + mUrl + " was aborted");
        if (maxBytes == 0) return 0;
        // Drives only when the buffer is used up, so a slow reader holds the transfer back. The
        // time-out starts afresh with each such wait and therefore limits a silence, not the whole
        // download.
        if (mPos == mBuffer.size() && !mFinished) {
            if (!Drive(mReadTimeoutMs, [this] { return mPos < mBuffer.size(); })) {
                Abort();
                throw HttpError("No data for " + std::to_string(mReadTimeoutMs) + " ms from " + mUrl);
            }
        }
        if (mPos < mBuffer.size()) {
            size_t n = std::min(maxBytes, mBuffer.size() - mPos);
            std::memcpy(buffer, mBuffer.data() + mPos, n);
            mPos += n;
            if (mPos == mBuffer.size()) {
                mBuffer.clear();
                mPos = 0;
            }
            return n;
        }
        // Reached only with an empty buffer after the transfer ended: bytes received before a
        // failure are delivered first, and the error follows on a later call.
        if (mResult != CURLE_OK) throw HttpError(curl::ErrorText(mResult, mErrors));
        return 0;
    }

    // May be called repeatedly; the flag makes later calls return at once and makes Read throw.
    // The easy handle leaves the multi handle before either is freed, as libcurl requires.
    void Abort() override {
        if (mAborted) return;
        mAborted = true;
        if (mMulti) {
            if (mEasy) curl_multi_remove_handle(mMulti, mEasy.get());
            curl_multi_cleanup(mMulti);
            mMulti = nullptr;
        }
        mEasy.reset();
        mBuffer.clear();
        mPos = 0;
    }

private:
    // Runs the transfer until `ready` holds or it ends (true), or `timeoutMs` passed (false).
    bool Drive(long timeoutMs, const std::function<bool()>& ready) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            int running = 0;
            curl_multi_perform(mMulti, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(mMulti, &queued)) {
                if (msg->msg == CURLMSG_DONE) {
                    mFinished = true;
                    mResult = msg->data.result;
                }
            }
            // Tested before the deadline, so data that arrived in the last pass still counts. True
            // does not say which of the two happened; callers look at their own state.
            if (ready() || mFinished) return true;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            // Sleeps until a socket is ready, for at most 100 ms at a time, so that
            // curl_multi_perform also runs regularly without socket activity.
            curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
        }
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* s = static_cast<CurlHttpStream*>(self);
        size_t n = size * count;
        std::string_view line(data, n);
        if (curl::StartsWithNoCase(line, "HTTP/")) {
            // A new response (after a 100 Continue, say): forget what the last one said.
            s->mStatus = 0;
            s->mContentLength = -1;
            s->mRangeStart.reset();
            auto space = line.find(' ');
            if (space != std::string_view::npos)
                s->mStatus = static_cast<long>(ParseNumber(Trim(line.substr(space + 1, 3))).value_or(0));
        } else if (curl::StartsWithNoCase(line, "Content-Length:")) {
            s->mContentLength = ParseNumber(Trim(line.substr(15))).value_or(-1);
        } else if (curl::StartsWithNoCase(line, "Content-Range:")) {
            auto value = Trim(line.substr(14));
            if (curl::StartsWithNoCase(value, "bytes ")) {
                auto spec = Trim(value.substr(6));
                s->mRangeStart = ParseNumber(spec.substr(0, spec.find('-')));
            }
        } else if (Trim(line).empty() && s->mStatus >= 200) {
            // The blank line closes a header block. Blocks with a 1xx status are only interim, so
            // the wait goes on until the real response.
            s->mHeadersDone = true;
        }
        return n;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* s = static_cast<CurlHttpStream*>(self);
        size_t n = size * count;
        // Body bytes can arrive in the same pass as the headers, before any Read, so they are kept
        // here. Returning fewer than n would make libcurl fail the transfer.
        s->mBuffer.insert(s->mBuffer.end(), data, data + n);
        return n;
    }

    std::string mUrl;
    long mReadTimeoutMs;
    curl::ErrorBuffer mErrors;
    ListPtr mHeaders;
    // Declared after mErrors and mHeaders so that it is destroyed before them, as the handle still
    // points at the header list.
    EasyPtr mEasy;
    CURLM* mMulti = nullptr;
    bool mHeadersDone = false;
    bool mFinished = false;
    bool mAborted = false;
    CURLcode mResult = CURLE_OK;
    long mStatus = 0;
    int64_t mContentLength = -1;
    std::optional<int64_t> mRangeStart;
    std::vector<uint8_t> mBuffer;  // received, not yet read from mPos on
    size_t mPos = 0;
};

} // namespace

std::unique_ptr<HttpStream> HttpStream::Get(const std::string& url, const HttpStreamOptions& options) {
    return std::make_unique<CurlHttpStream>(url, options);
}

int64_t HttpStream::Head(const std::string& url, long timeoutMs) {
    // Declared before `easy` for the same reason: locals are destroyed in reverse order.
    curl::ErrorBuffer errors;
    ListPtr headers;
    EasyPtr easy = NewEasy(url, errors, false, timeoutMs, headers);
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    // Limits the whole request, not just connecting; the floor of 1 matters because 0 would mean
    // no limit.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs));
    CURLcode result = curl_easy_perform(easy.get());
    if (result != CURLE_OK) throw HttpError(curl::ErrorText(result, errors));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) throw HttpError("HTTP " + std::to_string(status) + " for " + url);
    curl_off_t length = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? -1 : static_cast<int64_t>(length);
}

} // namespace plaf
