#include "resources/web/PlafWebRequestHelper.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/OutputFile.h"
#include "resources/DownloadLimit.h"
#include "resources/ResourcePath.h"
#include "resources/SafeRelativePath.h"

namespace fs = std::filesystem;

namespace {

PlafWebRequestHelper* gPlafWebRequestHelper = nullptr;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool Failed(const plaf::WebRequest& request) {
    return request.IsNetworkError() || request.IsHttpError() || !request.Error().empty();
}

// Frees a temporary path for other downloads when the task ends, however it ends.
struct TempPathLease {
    std::set<std::string>& inUse;
    std::string path;
    ~TempPathLease() { inUse.erase(path); }
};

} // namespace

PlafWebRequestHelper::~PlafWebRequestHelper() {
    if (gPlafWebRequestHelper == this) gPlafWebRequestHelper = nullptr;
}

PlafWebRequestHelper* PlafWebRequestHelper::Instance() { return gPlafWebRequestHelper; }

void PlafWebRequestHelper::OnCreated() { gPlafWebRequestHelper = this; }

void PlafWebRequestHelper::OnDestroyed() {
    if (gPlafWebRequestHelper == this) gPlafWebRequestHelper = nullptr;
}

std::string PlafWebRequestHelper::TempFileName(const std::string& url) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return std::to_string(static_cast<int32_t>(hash));
}

template <class Callback> bool PlafWebRequestHelper::Merge(PendingMap<Callback>& map, const std::string& url, Callback callback) {
    auto it = map.find(url);
    if (it == map.end()) {
        map[url].push_back(std::move(callback));
        return true;
    }
    for (const Callback& waiting : it->second)
        if (waiting.SameAs(callback)) return false;
    it->second.push_back(std::move(callback));
    return false;
}

template <class Callback, class Result>
void PlafWebRequestHelper::Complete(PendingMap<Callback>& map, const std::string& url, const Result& result) {
    auto it = map.find(url);
    if (it == map.end()) return;
    std::vector<Callback> callbacks = std::move(it->second);
    map.erase(it);
    for (const Callback& callback : callbacks) {
        try {  // one failing caller does not keep the result from the others
            callback(result);
        } catch (const std::exception& e) {
            plaf::Log::Error("[PlafWebRequestHelper] callback of " + url + " failed: " + e.what());
        }
    }
}

// --- the seven requests ---

void PlafWebRequestHelper::DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                                        FileCallback actionResult) {
    if (url.empty()) return;
    if (Merge(m_FileActionList, url, std::move(actionResult))) StartTask(_DownloadFile(url, downloadFilePathAndName));
}

void PlafWebRequestHelper::GetTexture(const std::string& url, TextureCallback actionResult) {
    if (url.empty()) return;
    if (Merge(m_TextureActionList, url, std::move(actionResult))) StartTask(_GetTexture(url));
}

void PlafWebRequestHelper::GetAssetBundle(const std::string& url, AssetBundleCallback actionResult) {
    if (url.empty()) return;
    if (Merge(m_AssetBundleActionList, url, std::move(actionResult))) StartTask(_GetAssetBundle(url));
}

void PlafWebRequestHelper::GetAudioClip(const std::string& url, AudioClipCallback actionResult, plaf::AudioType audioType) {
    StartTask(_GetAudioClip(url, std::move(actionResult), audioType));
}

void PlafWebRequestHelper::Get(const std::string& url, RequestCallback actionResult) {
    StartTask(_Get(url, std::move(actionResult)));
}

void PlafWebRequestHelper::Post(const std::string& serverURL, std::vector<plaf::WebFormSection> lstformData,
                                RequestCallback actionResult) {
    StartTask(_Post(serverURL, std::move(lstformData), std::move(actionResult)));
}

void PlafWebRequestHelper::UploadByPut(const std::string& url, std::vector<uint8_t> contentBytes, UploadCallback actionResult) {
    StartTask(_UploadByPut(url, std::move(contentBytes), std::string(), std::move(actionResult)));
}

// --- file download ---

std::optional<std::string> PlafWebRequestHelper::CheckedTarget(const std::string& target) {
    const std::string& root = ResourcePath::PersistentPath();
    std::string reason = "not inside the persistent data folder";
    if (!root.empty() && target.size() > root.size() && target.compare(0, root.size(), root) == 0)
        if (auto path = SafePersistentPath(std::string_view(target).substr(root.size()), &reason)) return path;
    plaf::Log::Error("[PlafWebRequestHelper._DownloadFile] refused target : " + target + " (" + reason + ")");
    return std::nullopt;
}

std::string PlafWebRequestHelper::TakeTempPath(const std::string& folder, const std::string& url) {
    const std::string base = (fs::path(folder) / TempFileName(url)).string();
    std::string path = base;
    for (int n = 2; mTempInUse.count(path); ++n) path = base + "_" + std::to_string(n);
    mTempInUse.insert(path);
    return path;
}

plaf::Task PlafWebRequestHelper::_DownloadFile(std::string url, std::string downloadFilePathAndName) {
    std::optional<std::string> target = CheckedTarget(downloadFilePathAndName);
    if (!target) {
        Complete(m_FileActionList, url, false);
        co_return;
    }
    const std::string folder = fs::path(*target).parent_path().string();
    TempPathLease lease{mTempInUse, TakeTempPath(folder, url)};
    const std::string& temp = lease.path;
    std::error_code ec;
    fs::remove(temp, ec);
    fs::remove(*target, ec);
    fs::create_directories(folder, ec);

    plaf::Log::Info("[PlafWebRequestHelper._DownloadFile] bengin " + url);
    plaf::WebRequestOptions options;
    options.bodyFile = temp;
    options.maxBytes = ResourceDownloads::MaxDownloadBytes();
    auto request = plaf::WebRequest::Get(url, options);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;

    bool success = !Failed(*request);
    if (success) {
        plaf::Log::Info("[PlafWebRequestHelper._DownloadFile] success : " + url);
    } else {
        plaf::Log::Error("[PlafWebRequestHelper._DownloadFile] failed : " + url);
        plaf::Log::Error("www.error : " + request->Error());
    }
    request.reset();
    if (success && fs::exists(temp, ec)) {
        if (std::error_code moved = plaf::RenameFile(temp, *target)) {
            plaf::Log::Error("[PlafWebRequestHelper._DownloadFile] cannot move " + temp + " to " + *target + ": " +
                             moved.message());
            success = false;
        }
    }
    Complete(m_FileActionList, url, success);
}

// --- the other fetches ---

plaf::Task PlafWebRequestHelper::_GetTexture(std::string url) {
    auto request = plaf::WebRequest::Get(url);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    std::shared_ptr<plaf::Texture2D> texture;
    if (!request->IsNetworkError() && !request->IsHttpError()) {
        std::string error;
        texture = plaf::DecodeTexture(request->Bytes(), url, true, error);
        if (!texture) plaf::Log::Warning("[PlafWebRequestHelper._GetTexture] " + error);
    }
    Complete(m_TextureActionList, url, texture);
    request.reset();
}

plaf::Task PlafWebRequestHelper::_GetAssetBundle(std::string url) {
    plaf::Log::Info("[PlafWebRequestHelper._GetAssetBundle] bengin load : " + url);
    AssetBundleDownload download;
    download.request = plaf::WebRequest::Get(url);
    auto request = download.request;
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    download.isNetworkError = request->IsNetworkError();
    download.isHttpError = request->IsHttpError();
    download.error = request->Error();
    if (!Failed(*request)) download.assetBundle = plaf::DecodeAssetBundle(request->Bytes(), url, download.error);
    if (!download.assetBundle) {
        plaf::Log::Error("[PlafWebRequestHelper._GetAssetBundle] load failed : " + url);
        plaf::Log::Error(std::string("www.isNetworkError : ") + TrueFalse(download.isNetworkError));
        plaf::Log::Error(std::string("www.isHttpError : ") + TrueFalse(download.isHttpError));
        plaf::Log::Error("www.error : " + download.error);
    }
    Complete(m_AssetBundleActionList, url, download);
}

plaf::Task PlafWebRequestHelper::_GetAudioClip(std::string url, AudioClipCallback actionResult, plaf::AudioType audioType) {
    auto request = plaf::WebRequest::Get(url);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    if (request->IsNetworkError() || request->IsHttpError()) co_return;
    std::string error;
    auto clip = plaf::DecodeAudioClip(request->Bytes(), url, audioType, error);
    if (!clip) {
        plaf::Log::Warning("[PlafWebRequestHelper._GetAudioClip] " + error);
        co_return;
    }
    actionResult(clip);
}

plaf::Task PlafWebRequestHelper::_Get(std::string url, RequestCallback actionResult) {
    auto request = plaf::WebRequest::Get(url);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    actionResult(*request);
}

plaf::Task PlafWebRequestHelper::_Post(std::string serverURL, std::vector<plaf::WebFormSection> lstformData,
                                       RequestCallback actionResult) {
    auto request = plaf::WebRequest::PostMultipart(serverURL, std::move(lstformData));
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    actionResult(*request);
}

plaf::Task PlafWebRequestHelper::_UploadByPut(std::string url, std::vector<uint8_t> contentBytes, std::string contentType,
                                              UploadCallback actionResult) {
    auto request = plaf::WebRequest::Upload(url, "PUT", std::move(contentBytes), contentType);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    actionResult(!request->IsNetworkError() && !request->IsHttpError());
}
