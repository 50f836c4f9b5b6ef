// DownLoadManager: the game-logic module step (DLS_DllDown).
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "resources/ResourceManager.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"

namespace {
constexpr double kSignatureTimeoutSeconds = 10;
constexpr const char* kSignatureSuffix = ".sig";
} // namespace

void DownLoadManager::StartDllDownLoadSignleFinished(const std::shared_ptr<plaf::WebRequest>& download) {
    std::optional<FileHeadInfo> head = HeadOf(DownLoadStep::DLS_DllDown);
    if (_www == download) _www.reset();
    if (!head) return;
    // The body went to the head's temporary file as it arrived.
    std::optional<std::string> bodyFile = BodyFileOf(*head);
    std::optional<std::vector<uint8_t>> bytes;
    if (!download || !download->Error().empty()) {
        plaf::Log::Error("Modra_Update download failed: " + (download ? download->Error() : std::string("no download")));
    } else if (bodyFile) {
        std::string error;
        bytes = plaf::ReadWholeFile(*bodyFile, error);
        if (!bytes) plaf::Log::Error("Modra_Update download failed: " + error);
    }
    if (bodyFile) dlsupport::RemoveTemp(*bodyFile);
    if (!bytes || !StartTask(ApplyDllDownLoad(std::move(*bytes), head->fileName))) FinishDllDownLoad(head->fileName);
}

plaf::Task DownLoadManager::ApplyDllDownLoad(std::vector<uint8_t> bytes, std::string name) {
    std::shared_ptr<plaf::WebRequest> sig =
        plaf::WebRequest::Get(SERVER_RES_URL + name + kSignatureSuffix, kSignatureTimeoutSeconds);
    plaf::WaitUntil done{[sig] { return sig->IsDone(); }};
    co_await done;
    std::vector<uint8_t> signature;
    if (sig->Error().empty()) signature = sig->Bytes();
    else plaf::Log::Error("Modra_Update signature " + name + kSignatureSuffix + ": " + sig->Error());
    if (ResourceManager* rm = ResourceManager::Instance()) rm->ApplyModraUpdate(bytes, signature);
    else plaf::Log::Error("Modra_Update not applied: no resource manager");
    FinishDllDownLoad(name);
}

void DownLoadManager::FinishDllDownLoad(const std::string& name) {
    DropHead(DownLoadStep::DLS_DllDown, name);
    if (HasNeedDownLoadFile(DownLoadStep::DLS_DllDown, -1)) return;
    if (auto& all = Info(DownLoadStep::DLS_DllDown).funcAllDownFinished) all();
}
