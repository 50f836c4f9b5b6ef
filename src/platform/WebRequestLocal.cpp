// A web request for a local file: the local-file request does the reading.
#include "platform/LocalFileRequest.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

namespace {

// Presents a LocalFileRequest through the same interface as a network transfer. Results pass
// through Finished(), so before the end and after an abort callers see empty values.
class LocalWebRequest final : public WebRequest {
public:
    // Only the body file and the size bound reach the read; the time-out, redirect, authentication
    // and connection options have no effect here.
    LocalWebRequest(const std::string& url, const WebRequestOptions& options)
        : mUrl(url), mRead(LocalFileRequest::Get(url, LocalReadOptions{options.bodyFile, options.maxBytes})) {}

    bool IsDone() const override { return mAborted || mRead->IsDone(); }
    // There is no partial progress: it jumps from 0 to 1 at the end, and BytesDownloaded likewise
    // stays 0 until then.
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
    uint64_t BytesDownloaded() const override { return Finished() ? mRead->Size() : 0; }
    const std::vector<uint8_t>& Bytes() const override { return Finished() ? mRead->Bytes() : mNone; }
    std::string Text() const override {
        const auto& b = Bytes();
        return std::string(b.begin(), b.end());
    }
    const std::string& Error() const override {
        if (mAborted) return mAbortedText;
        return Finished() ? mRead->Error() : mNoError;
    }
    // Needs no check for the end, as Error() is empty until then. An aborted read counts as a
    // network error, as it does for a transfer.
    bool IsNetworkError() const override { return !Error().empty(); }
    bool IsHttpError() const override { return false; }
    long Status() const override { return 0; }
    const std::string& Url() const override { return mUrl; }
    void Abort() override {
        if (mAborted) return;
        // Can be set first here because the next test asks mRead directly and not Finished(),
        // which is now false.
        mAborted = true;
        // A read still running keeps its own buffer; a finished one is freed now.
        if (mRead->IsDone()) mRead->Dispose();
    }
    // An aborted request returns at once, even while its read is still running.
    bool WaitForDone(double seconds) override { return mAborted || mRead->WaitForDone(seconds); }

private:
    bool Finished() const { return !mAborted && mRead->IsDone(); }

    std::string mUrl;
    std::shared_ptr<LocalFileRequest> mRead;
    bool mAborted = false;
    std::vector<uint8_t> mNone;
    std::string mNoError;
    std::string mAbortedText = "Request aborted";
};

} // namespace

std::shared_ptr<WebRequest> MakeLocalWebRequest(const std::string& url, const WebRequestOptions& options) {
    return std::make_shared<LocalWebRequest>(url, options);
}

} // namespace plaf
