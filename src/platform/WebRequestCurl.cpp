// A web request over http/https: a job on the web worker, polled by its owner.
#include "platform/CurlWorker.h"
#include "platform/ManualResetEvent.h"
#include "platform/OutputFile.h"
#include "platform/WebRequestKinds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>

namespace plaf {

namespace {

// What the worker fills in; read by the owner once `done` is set.
struct TransferJob final : curl::CurlJob {
    std::vector<uint8_t> body;       // the body in memory (no file)
    OutputFile file;                 // the body's file, when it goes to one
    std::string filePath;
    uint64_t maxBytes = 0;
    std::atomic<uint64_t> received{0};
    std::atomic<int64_t> expected{-1};  // Content-Length, -1 while unknown
    std::atomic<bool> cancelled{false};
    bool overLimit = false;
    std::string writeError;
    long status = 0;
    std::string error;
    bool httpError = false;
    std::atomic<bool> done{false};
    ManualResetEvent doneEvent;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;

    ~TransferJob() override {
        if (easy) {
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, nullptr);
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
        }
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* job = static_cast<TransferJob*>(self);
        size_t n = size * count;
        if (job->cancelled.load(std::memory_order_relaxed)) return 0;  // ends the transfer
        uint64_t total = job->received.load(std::memory_order_relaxed) + n;
        if (job->maxBytes && total > job->maxBytes) {
            job->overLimit = true;
            return 0;
        }
        if (job->file.IsOpen()) {
            if (std::error_code ec = job->file.Write(std::span(reinterpret_cast<const uint8_t*>(data), n))) {
                job->writeError = "cannot write " + job->filePath + ": " + ec.message();
                return 0;
            }
        } else {
            job->body.insert(job->body.end(), data, data + n);
        }
        job->received.store(total, std::memory_order_relaxed);
        return n;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto* job = static_cast<TransferJob*>(self);
        if (total > 0) job->expected.store(total, std::memory_order_relaxed);
        return job->cancelled.load(std::memory_order_relaxed) ? 1 : 0;
    }

    void Finish(CURLcode result) override {
        if (file.IsOpen())
            if (std::error_code ec = file.Close(); ec && writeError.empty())
                writeError = "cannot write " + filePath + ": " + ec.message();
        if (overLimit) {
            error = "the body is larger than " + std::to_string(maxBytes) + " bytes";
        } else if (!writeError.empty()) {
            error = writeError;
        } else if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 400) {
                httpError = true;
                error = "HTTP " + std::to_string(status);
            }
        } else if (cancelled.load(std::memory_order_relaxed)) {
            error = "Request aborted";
        } else {
            error = curl::ErrorText(result, errors);
            if (result == CURLE_ABORTED_BY_CALLBACK) error = "The web worker is shutting down";
        }
        done.store(true, std::memory_order_release);
        doneEvent.Set();
    }

    // The request's own options (body target, form, raw body); false when it cannot start.
    bool Configure(CurlRequestSpec& spec) {
        if (!spec.filePath.empty()) {
            filePath = spec.filePath;
            std::error_code ec;
            file = OutputFile::Create(filePath, LinkPolicy::Refuse, ec);
            if (!file.IsOpen()) {
                writeError = "cannot create " + filePath + ": " + ec.message();
                return false;
            }
        }
        maxBytes = spec.maxBytes;
        if (spec.isForm) {
            mime = curl_mime_init(easy);
            for (const WebFormSection& s : spec.form) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, s.name.c_str());
                curl_mime_data(part, reinterpret_cast<const char*>(s.data.data()), s.data.size());
                if (!s.fileName.empty()) curl_mime_filename(part, s.fileName.c_str());
                if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        } else if (spec.hasBody) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, spec.method.c_str());  // curl copies the text
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, reinterpret_cast<const char*>(spec.body.data()));
            // "Content-Type:" with no value removes curl's form default.
            headers = curl_slist_append(headers, ("Content-Type: " + spec.contentType).c_str());
            headers = curl_slist_append(headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        }
        return true;
    }
};

class CurlWebRequest final : public WebRequest {
public:
    explicit CurlWebRequest(CurlRequestSpec spec) : mUrl(spec.url), mJob(std::make_shared<TransferJob>()) {
        CURL* easy = mJob->easy;
        if (!easy) {
            mJob->Finish(CURLE_FAILED_INIT);
            return;
        }
        curl::ConfigureEasy(easy, spec.url, mJob->errors);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TransferJob::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, mJob.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &TransferJob::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, mJob.get());
        if (spec.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(spec.timeoutSeconds * 1000.0)));
        if (!mJob->Configure(spec)) {
            mJob->Finish(CURLE_WRITE_ERROR);
            return;
        }
        curl::CurlWorker::Instance().Add(mJob);
    }

    ~CurlWebRequest() override { Cancel(); }

    bool IsDone() const override { return mAborted || Finished(); }
    float Progress() const override {
        if (IsDone()) return 1.0f;
        int64_t expected = mJob->expected.load(std::memory_order_relaxed);
        if (expected <= 0) return 0.0f;
        double part = static_cast<double>(mJob->received.load(std::memory_order_relaxed)) / static_cast<double>(expected);
        return static_cast<float>(std::min(part, 1.0));
    }
    uint64_t BytesDownloaded() const override {
        return mAborted ? 0 : mJob->received.load(std::memory_order_relaxed);
    }
    const std::vector<uint8_t>& Bytes() const override { return Finished() ? mJob->body : mNone; }
    std::string Text() const override {
        const auto& b = Bytes();
        return std::string(b.begin(), b.end());
    }
    const std::string& Error() const override {
        if (mAborted) return mAbortedText;
        return Finished() ? mJob->error : mNoError;
    }
    bool IsNetworkError() const override { return IsDone() && !Error().empty() && !IsHttpError(); }
    bool IsHttpError() const override { return Finished() && mJob->httpError; }
    long Status() const override { return Finished() ? mJob->status : 0; }
    const std::string& Url() const override { return mUrl; }
    void Abort() override {
        if (mAborted) return;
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
        mJob->cancelled.store(true, std::memory_order_relaxed);
        curl::CurlWorker::Instance().Cancel(mJob);
    }

    std::string mUrl;
    std::shared_ptr<TransferJob> mJob;
    bool mAborted = false;
    std::vector<uint8_t> mNone;
    std::string mNoError;
    std::string mAbortedText = "Request aborted";
};

} // namespace

std::shared_ptr<WebRequest> MakeCurlWebRequest(CurlRequestSpec spec) {
    return std::make_shared<CurlWebRequest>(std::move(spec));
}

} // namespace plaf
