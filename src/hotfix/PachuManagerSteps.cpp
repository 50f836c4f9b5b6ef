// The two web tasks of the hot-fix step: the version check and the patch download.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/CommonTools.h"
#include "hotfix/Pachu_Manager.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "update/PatchSignature.h"

namespace {

// A request that is released when the task lets go of it or ends early (stopped, or its
// object destroyed): a transfer still running is aborted.
class HeldRequest {
public:
    explicit HeldRequest(std::shared_ptr<plaf::WebRequest> request) : mRequest(std::move(request)) {}
    ~HeldRequest() { Release(); }
    HeldRequest(const HeldRequest&) = delete;
    HeldRequest& operator=(const HeldRequest&) = delete;

    plaf::WebRequest* operator->() const { return mRequest.get(); }
    plaf::WebRequest* get() const { return mRequest.get(); }
    void Release() {
        if (mRequest && !mRequest->IsDone()) mRequest->Abort();
        mRequest.reset();
    }

private:
    std::shared_ptr<plaf::WebRequest> mRequest;
};

std::string SiteFile(const std::string& name) {
    return Pachu_Manager::downloadResURL() + Pachu_Manager::patchResDir() + name;
}

// A bounded quote of a text from the site for the log.
std::string Quoted(const std::string& text) {
    constexpr size_t kMax = 120;
    return "\"" + (text.size() > kMax ? text.substr(0, kMax) + "..." : text) + "\"";
}

bool StoredPatchHasMd5(const std::string& path, const std::string& md5) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in && CommonTools::GetMD5Code(in) == md5;
}

} // namespace

plaf::Task Pachu_Manager::CheckIsNeedDownloadPachuFile(std::function<void(bool)> onCheckFinishCB) {
    auto name = patchFileName();  // a missing or unsafe name is logged there
    if (!name) {
        onCheckFinishCB(false);
        co_return;
    }
    if (!PatchSignature::KeyFromSettings()) {
        plaf::Log::Error("Hot fix: the patch check is skipped: no patch is fetched or loaded without a valid " +
                         std::string(PatchSignature::kKeySetting));
        onCheckFinishCB(false);
        co_return;
    }
    const std::string url = SiteFile(patchVersionFileName);
    for (;;) {
        HeldRequest request(plaf::WebRequest::Get(url, kVersionTimeoutSeconds));
        plaf::WaitUntil done{[r = request.get()] { return r->IsDone(); }};
        co_await done;

        if (request->IsNetworkError()) {
            plaf::Log::Warning("Hot fix: " + url + " unreachable: " + request->Error());
            request.Release();
            if (m_retryCheckCount >= kMaxCheckRetries) {
                ShowNetworkErrorHint([this, onCheckFinishCB] {
                    m_retryCheckCount = 0;
                    RunTask("CheckIsNeedDownloadPachuFile", CheckIsNeedDownloadPachuFile(onCheckFinishCB));
                });
                co_return;
            }
            ++m_retryCheckCount;
            continue;
        }
        if (request->IsHttpError()) {
            plaf::Log::Warning("Hot fix: " + url + " answered " + request->Error());
            request.Release();
            onCheckFinishCB(false);
            co_return;
        }
        std::string body = request->Text();
        request.Release();

        auto info = ParsePatchInfo(body);
        if (!info) {
            plaf::Log::Error(std::string("Hot fix: ") + patchVersionFileName + " is malformed, no download: " +
                             Quoted(body));
            onCheckFinishCB(false);
            co_return;
        }
        m_patchInfo = *info;
        if (m_patchInfo.version == 0) {
            onCheckFinishCB(false);
            co_return;
        }
        plaf::Log::Info("Check Pachu Info Succeed : MD5:" + m_patchInfo.md5Code + "size:" +
                        std::to_string(m_patchInfo.size));
        onCheckFinishCB(!StoredPatchHasMd5(patchLocalPath(*name), m_patchInfo.md5Code));
        co_return;
    }
}

plaf::Task Pachu_Manager::DownloadPachuFile(std::string targetMD5, std::function<void(float)> onDownloadingCB,
                                            std::function<void(bool)> onDownloadFinishCB) {
    auto name = patchFileName();  // a missing or unsafe name is logged there
    if (!name) {
        onDownloadFinishCB(false);
        co_return;
    }
    auto key = PatchSignature::KeyFromSettings();
    if (!key) {
        plaf::Log::Error("Hot fix: the patch is not downloaded without a valid " +
                         std::string(PatchSignature::kKeySetting));
        onDownloadFinishCB(false);
        co_return;
    }
    const std::string url = SiteFile(*name);
    auto again = [this, targetMD5, onDownloadingCB, onDownloadFinishCB] {
        RunTask("DownloadPachuFile", DownloadPachuFile(targetMD5, onDownloadingCB, onDownloadFinishCB));
    };
    for (int mismatches = 0;;) {
        HeldRequest request(plaf::WebRequest::Get(url, kPatchTimeoutSeconds));
        while (!request->IsDone()) {
            onDownloadingCB(request->Progress());
            co_await plaf::NextFrame{};
        }
        if (request->IsNetworkError()) {
            plaf::Log::Warning("Hot fix: " + url + " unreachable: " + request->Error());
            request.Release();
            ShowNetworkErrorHint(again);
            co_return;
        }
        if (request->IsHttpError()) {
            plaf::Log::Warning("Hot fix: " + url + " answered " + request->Error());
            request.Release();
            onDownloadFinishCB(false);
            co_return;
        }
        std::vector<uint8_t> patch = request->Bytes();
        request.Release();
        std::string md5 = CommonTools::GetMD5Code(patch);
        if (md5 != targetMD5) {
            ++mismatches;
            plaf::Log::Warning("Hot fix: the patch from " + url + " has MD5 " + md5 + ", not " + targetMD5 + " (" +
                               std::to_string(mismatches) + " in a row)");
            if (mismatches < kMaxMd5Mismatches) continue;
            ShowNetworkErrorHint(again);
            co_return;
        }

        const std::string signatureUrl = url + kSignatureSuffix;
        HeldRequest signatureRequest(plaf::WebRequest::Get(signatureUrl, kSignatureTimeoutSeconds));
        plaf::WaitUntil signed_{[r = signatureRequest.get()] { return r->IsDone(); }};
        co_await signed_;
        if (signatureRequest->IsNetworkError()) {
            plaf::Log::Warning("Hot fix: " + signatureUrl + " unreachable: " + signatureRequest->Error());
            signatureRequest.Release();
            ShowNetworkErrorHint(again);
            co_return;
        }
        if (signatureRequest->IsHttpError()) {
            plaf::Log::Error("Hot fix patch not stored: no signature, " + signatureUrl + " answered " +
                             signatureRequest->Error());
            signatureRequest.Release();
            onDownloadFinishCB(false);
            co_return;
        }
        std::vector<uint8_t> signature = signatureRequest->Bytes();
        signatureRequest.Release();
        if (!PatchSignature::Verify(patch, signature, *key)) {
            plaf::Log::Error("Hot fix patch not stored: the signature of " + url + " does not verify");
            onDownloadFinishCB(false);
            co_return;
        }
        // The signature goes first: a store cut short leaves the old patch beside the new
        // signature, which fails its check at the next load and, its MD5 differing from the
        // site's, is fetched again.
        const std::string local = patchLocalPath(*name);
        std::string error;
        if (!plaf::WriteWholeFileAtomic(local + kSignatureSuffix, signature, error) ||
            !plaf::WriteWholeFileAtomic(local, patch, error)) {
            plaf::Log::Error("Hot fix patch not stored: " + error);
            onDownloadFinishCB(false);
            co_return;
        }
        plaf::Log::Info("Hot fix patch stored: " + local);
        onDownloadFinishCB(true);
        co_return;
    }
}
