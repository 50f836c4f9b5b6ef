// A web request over http/https: a job on the web worker, polled by its owner.
#include "platform/CurlWorker.h"
#include "platform/ManualResetEvent.h"
#include "platform/OutputFile.h"
#include "platform/WebRequestKinds.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace plaf {

namespace {

// What the worker fills in; read by the owner once `done` is set.
struct GetJob final : curl::CurlJob {
    std::vector<uint8_t> body;
    OutputFile file;  // the body file, when there is one (closed by Finish)
    std::string filePath;
    std::error_code fileError;
    uint64_t maxBytes = 0;
    // Set by the callbacks that stop the transfer, because curl's result alone does not tell
    // Finish that the size bound was the reason.
    bool tooLong = false;
    // Atomic because Progress and BytesDownloaded read it while the transfer is still adding to
    // it.
    std::atomic<uint64_t> received{0};
    std::atomic<int64_t> expected{-1};  // Content-Length, -1 while unknown
    std::atomic<bool> cancelled{false};
    long status = 0;
    std::string error;
    bool httpError = false;
    std::atomic<bool> done{false};
    ManualResetEvent doneEvent;
    // The easy handle only refers to this form and to the header list, so both must live as long
    // as the transfer; the destructor frees them.
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;

    ~GetJob() override {
        // Detached first, so the handle, which belongs to the base and is still there at this
        // point, never points at freed lists.
        if (easy) {
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, nullptr);
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
        }
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }

    // Takes one piece of the body, either into the open file or onto the buffer. Returning fewer
    // bytes than were offered makes curl end the transfer with a write error; Finish then finds
    // the real reason in tooLong, fileError or cancelled.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* job = static_cast<GetJob*>(self);
        size_t n = size * count;
        if (job->cancelled.load(std::memory_order_relaxed)) return 0;  // ends the transfer
        uint64_t have = job->received.load(std::memory_order_relaxed);
        // The piece that crosses the bound is dropped whole: with maxBytes 100 and 90 received, a
        // piece of 20 is refused and received stays 90. A body of exactly 100 bytes passes.
        if (job->maxBytes && have + n > job->maxBytes) {
            job->tooLong = true;
            return 0;
        }
        if (job->file.IsOpen()) {
            job->fileError = job->file.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), n));
            if (job->fileError) return 0;
        } else {
            job->body.insert(job->body.end(), data, data + n);
        }
        job->received.store(have + n, std::memory_order_relaxed);
        return n;
    }

    // A nonzero return makes curl abort the transfer. curl also calls this while no data arrives,
    // so a cancelled request ends even when the server is silent.
    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto* job = static_cast<GetJob*>(self);
        // curl reports 0 while the length is unknown, so expected keeps its -1 and Progress shows
        // 0.
        if (total > 0) {
            job->expected.store(total, std::memory_order_relaxed);
            // An announced length above the bound ends the transfer before its body.
            if (job->maxBytes && static_cast<uint64_t>(total) > job->maxBytes) {
                job->tooLong = true;
                return 1;
            }
        }
        return job->cancelled.load(std::memory_order_relaxed) ? 1 : 0;
    }

    // Turns curl's result and the flags set by the callbacks into the final status and error, then
    // publishes them. It also runs directly from the constructor when a request cannot start.
    void Finish(CURLcode result) override {
        if (file.IsOpen()) {
            // Closed (a late write error reported) before the owner sees the end.
            std::error_code closed = file.Close();
            // The first failure wins: a write error from OnBody is closer to the cause than what
            // closing reports afterwards.
            if (!fileError) fileError = closed;
        }
        long answered = 0;
        // A transfer cut for its size has a failing result, yet its status may already be known,
        // so it is asked for in that case too.
        if (easy && (result == CURLE_OK || tooLong)) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answered);
        // The HTTP status is tested first, so an overlong 404 page reads "HTTP 404" and not as a
        // body that was too long.
        if (answered != 0 && (answered < 200 || answered >= 300)) {
            status = answered;
            httpError = true;
            error = "HTTP " + std::to_string(status);
        } else if (tooLong) {
            error = BodyTooLongText(maxBytes);
        } else if (fileError) {
            error = "cannot write " + filePath + ": " + fileError.message();
        } else if (result == CURLE_OK) {
            status = answered;
        } else if (cancelled.load(std::memory_order_relaxed)) {
            error = "Request aborted";
        } else {
            error = curl::ErrorText(result, errors);
            // The callbacks abort only for tooLong or cancelled, and both were handled above, so
            // an abort that gets here came from the worker itself.
            if (result == CURLE_ABORTED_BY_CALLBACK) error = "The web worker is shutting down";
        }
        // Must come after the writes above: the release store pairs with the acquire load in
        // Finished(), which lets the owner read the plain members without a lock. The event
        // follows, so a woken waiter already finds done set.
        done.store(true, std::memory_order_release);
        doneEvent.Set();
    }

    // What the request sends besides a plain GET: an encoded or multipart form, or a raw body.
    void ConfigureBody(const CurlRequestBody& spec) {
        if (spec.isEncodedForm) {
            // Copied by curl; the form's type is curl's default for a plain POST body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(spec.encodedForm.size()));
            // The size has to be set before this call, because curl copies the data here and would
            // otherwise measure it as a C string.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, spec.encodedForm.c_str());
        } else if (spec.isForm) {
            mime = curl_mime_init(easy);
            for (const WebFormSection& s : spec.form) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, s.name.c_str());
                curl_mime_data(part, reinterpret_cast<const char*>(s.data.data()), s.data.size());
                if (!s.fileName.empty()) curl_mime_filename(part, s.fileName.c_str());
                if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
            }
            // curl writes the multipart content type with its boundary itself, so no header is
            // added for it.
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        } else if (spec.hasBody) {
            // Replaces only the method word; the post fields below are what make curl send a body.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, spec.method.c_str());  // curl copies the text
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
            // With the size given first, zero bytes inside the body are copied like the others.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, reinterpret_cast<const char*>(spec.body.data()));
            // "Content-Type:" with no value removes curl's form default.
            headers = curl_slist_append(headers, ("Content-Type: " + spec.contentType).c_str());
            // An empty "Expect:" removes curl's own header, so the body is sent without waiting
            // for "100 Continue".
            headers = curl_slist_append(headers, "Expect:");
        }
    }

    // Authentication and the connection's options; then the headers gathered so far.
    void ConfigureConnection(const WebRequestOptions& options) {
        if (!options.basicUser.empty()) {
            curl_easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
            curl_easy_setopt(easy, CURLOPT_USERNAME, options.basicUser.c_str());  // curl copies the texts
            curl_easy_setopt(easy, CURLOPT_PASSWORD, options.basicPassword.c_str());
        }
        if (!options.keepAlive) {
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
            headers = curl_slist_append(headers, "Connection: close");
        }
        if (!options.expectContinue) headers = curl_slist_append(headers, "Expect:");
        // Runs last because the list must be complete: ConfigureBody may have started it, and the
        // options above may have added to it.
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
};

// The owner's side of a transfer. It polls the shared GetJob and reads its plain members only
// through Finished(). mAborted is an ordinary bool, so calls on one request must not overlap
// between threads.
class CurlWebRequest final : public WebRequest {
public:
    CurlWebRequest(const std::string& url, const WebRequestOptions& options, const CurlRequestBody& body)
        : mUrl(url), mJob(std::make_shared<GetJob>()) {
        mJob->maxBytes = options.maxBytes;
        if (!options.bodyFile.empty()) {
            mJob->filePath = options.bodyFile;
            // Opened before anything is sent, so a path that cannot be written fails without
            // contacting the server.
            mJob->file = OutputFile::Create(options.bodyFile, LinkPolicy::Refuse, mJob->fileError);
        }
        CURL* easy = mJob->easy;
        // Finish is called here because the job never reaches the worker; the request is then
        // already done when the caller receives it. A file error takes precedence over the curl
        // code passed in.
        if (!easy || mJob->fileError) {
            mJob->Finish(CURLE_FAILED_INIT);
            return;
        }
        curl::ConfigureEasy(easy, url, mJob->errors);
        // Without this option curl does not follow, so a 302 arrives as the answer and Finish
        // reports "HTTP 302".
        if (options.followRedirects) {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &GetJob::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, mJob.get());
        // curl leaves progress calls off by default; without this OnProgress would not run, and
        // neither the announced length nor a cancel would be noticed there.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &GetJob::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, mJob.get());
        // Converted to whole milliseconds with a floor of 1, since 0 means no limit to curl: 1.5
        // gives 1500, and 0.0001 would round to 0 but gives 1.
        if (options.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(options.timeoutSeconds * 1000.0)));
        mJob->ConfigureBody(body);
        mJob->ConfigureConnection(options);
        // Handed over last: from here on the worker may run the callbacks, so the handle and the
        // job must be fully set up.
        curl::CurlWorker::Instance().Add(mJob);
    }

    ~CurlWebRequest() override { Cancel(); }

    bool IsDone() const override { return mAborted || Finished(); }
    float Progress() const override {
        if (IsDone()) return 1.0f;
        int64_t expected = mJob->expected.load(std::memory_order_relaxed);
        // An unknown length gives 0 until the end. Otherwise 512 bytes of 2048 give 0.25, and the
        // cap below keeps the result within 1.
        if (expected <= 0) return 0.0f;
        double part = static_cast<double>(mJob->received.load(std::memory_order_relaxed)) / static_cast<double>(expected);
        return static_cast<float>(std::min(part, 1.0));
    }
    uint64_t BytesDownloaded() const override {
        return mAborted ? 0 : mJob->received.load(std::memory_order_relaxed);
    }
    // Until the job is finished the buffer may still grow on the worker, so callers get the empty
    // vector instead.
    const std::vector<uint8_t>& Bytes() const override { return Finished() ? mJob->body : mNone; }
    std::string Text() const override {
        const auto& b = Bytes();
        return std::string(b.begin(), b.end());
    }
    const std::string& Error() const override {
        if (mAborted) return mAbortedText;
        return Finished() ? mJob->error : mNoError;
    }
    // Covers whatever is not an HTTP status error, which includes an abort, an overlong body and a
    // body file that failed.
    bool IsNetworkError() const override { return IsDone() && !Error().empty() && !IsHttpError(); }
    bool IsHttpError() const override { return Finished() && mJob->httpError; }
    long Status() const override { return Finished() ? mJob->status : 0; }
    const std::string& Url() const override { return mUrl; }
    void Abort() override {
        if (mAborted) return;
        // A finished job is no longer written to, so its body can be freed here; a running one is
        // only cancelled. mAborted is set afterwards because Finished() is false once it is true,
        // and the body would then be kept.
        if (Finished()) {
            mJob->body.clear();
            mJob->body.shrink_to_fit();
        } else {
            Cancel();
        }
        mAborted = true;
    }
    bool WaitForDone(double seconds) override { return mAborted || mJob->doneEvent.WaitFor(seconds); }

private:
    bool Finished() const { return !mAborted && mJob->done.load(std::memory_order_acquire); }
    void Cancel() {
        if (mJob->done.load(std::memory_order_acquire)) return;
        // Set before the worker is told, so that the callbacks stop the transfer and Finish can
        // name the abort as the reason.
        mJob->cancelled.store(true, std::memory_order_relaxed);
        curl::CurlWorker::Instance().Cancel(mJob);
    }

    std::string mUrl;
    std::shared_ptr<GetJob> mJob;
    bool mAborted = false;
    // These members exist so that Bytes() and Error() can return references while there is no
    // result to refer to.
    std::vector<uint8_t> mNone;
    std::string mNoError;
    std::string mAbortedText = "Request aborted";
};

} // namespace

std::shared_ptr<WebRequest> MakeCurlWebRequest(const std::string& url, const WebRequestOptions& options,
                                               CurlRequestBody body) {
    // The body may end with this call: the constructor has curl copy the form, the sections and
    // the headers.
    return std::make_shared<CurlWebRequest>(url, options, body);
}

} // namespace plaf
