// DownLoadManager: the web transfer task, the foreground step actions that use it, storing
// foreground files (ReplaceLocalRes) and unpacking package archives (UnZip).
#include <filesystem>

#include "app/AppGame.h"
#include "app/CommonTools.h"
#include "app/TextFields.h"
#include "platform/OutputFile.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "update/DownLoadManagerZip.h"
#include "resources/SafeRelativePath.h"

using dlsupport::FormatText;
using dlsupport::InitText;

namespace {

constexpr int32_t kDownLoadManagerWebTries = 5;
constexpr float kStallWithoutNetwork = 3;
constexpr float kStallLimit = 10;
constexpr float kRetryPause = 1;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

} // namespace

// --- the web transfer ---

std::optional<std::string> DownLoadManager::BodyFileOf(const FileHeadInfo& head) {
    std::optional<std::string> local = dlsupport::LocalPath(head.fileName, "download");
    if (!local) return std::nullopt;
    return *local + tmpBk;
}

void DownLoadManager::DownLoadByWWW(HandleDownLoadFunc finishDown, HandleFinishDownload singleFinish) {
    std::optional<FileHeadInfo> head = CurrentHead();
    if (!head) {
        if (finishDown) finishDown();
        return;
    }
    std::optional<std::string> bodyFile = BodyFileOf(*head);
    if (!bodyFile) {
        // Never fetched nor recorded: drop it and go on with the next file.
        DropHead(m_nStep.load(), head->fileName);
        DownLoadByWWW(std::move(finishDown), std::move(singleFinish));
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(*bodyFile).parent_path(), ec);
    // A site file may not be longer than its list says; the package's own files, read from
    // the device, are bounded by the setting alone (their listed sizes serve the progress).
    bool fromPackage = IsStep(DownLoadStep::DLS_Initialize);
    const std::string& base = fromPackage ? Local_RAW_URL : SERVER_RES_URL;
    StartTask(DownLoadByWWW(base + head->fileName, true, std::move(singleFinish), head->md5,
                            DownLoadBody{*bodyFile, fromPackage ? 0u : head->fileSize}));
}

plaf::Task DownLoadManager::DownLoadByWWW(std::string url, bool isNeedRec, HandleFinishDownload finishFun,
                                          std::string hash, DownLoadBody body) {
    plaf::Log::Info("Update DownLoad url:" + url);
    plaf::WebRequestOptions options;
    options.bodyFile = body.file;
    options.maxBytes = dlsupport::DownloadLimit(body.listedSize);
    // A lost connection is known by a progress that stands still; a local read (the package's
    // own files) has no connection to lose and shows no progress until it ends.
    const bool overNetwork = plaf::WebRequest::IsNetworkUrl(url);
    int32_t triesLeft = kDownLoadManagerWebTries;
    bool succeeded = false;
    while (triesLeft > 0) {
        --triesLeft;
        m_fProgressLastChangeTime = dlsupport::Now();
        m_fProgressDownNum = 0;
        mWwwChecked = false;
        if (!body.file.empty()) plaf::RemoveLinkAt(body.file, "temporary download file");
        _www = plaf::WebRequest::Get(url, options);
        bDownLoadError = DownLoadErrorType::DLET_None;
        bool connectionLost = false;

        while (!_www->IsDone()) {
            float progress = _www->Progress();
            float now = dlsupport::Now();
            if (progress != m_fProgressDownNum) {
                m_fProgressDownNum = progress;
                m_fProgressLastChangeTime = now;
            } else if (overNetwork) {
                float idle = now - m_fProgressLastChangeTime;
                if (idle > kStallWithoutNetwork && (!AppGame::NetWorkOk || idle > kStallLimit)) {
                    connectionLost = true;
                    break;
                }
            }
            co_await plaf::EndOfFrame{};
        }

        if (connectionLost) {
            plaf::Log::Warning("error:Lose connection with CDN server!");
            bDownLoadError = DownLoadErrorType::DLET_WWWDownError;
            m_strConnectionError = FormatText("{0}\n{1}", {FormatText(InitText(1017), {triesLeft}), InitText(1018)});
        } else if (_www->Error().empty()) {
            plaf::Log::Info("DownLoad Ok:" + url);
            if (hash.empty()) {
                succeeded = true;
                break;
            }
            std::string digest;
            uint64_t length = 0;
            if (body.file.empty()) {
                digest = CommonTools::GetMD5Code(_www->Bytes());
                length = _www->Bytes().size();
            } else {
                digest = dlsupport::TempFileMd5(body.file);
                std::error_code ec;
                length = std::filesystem::file_size(body.file, ec);
            }
            plaf::Log::Info("_www.bytesDownloaded:" + std::to_string(_www->BytesDownloaded()));
            plaf::Log::Info("_www.bytes:" + std::to_string(length));
            plaf::Log::Info("retVal:" + std::to_string(digest.size()));
            plaf::Log::Info("url:" + url);
            plaf::Log::Info("verify hash:" + digest + " " + hash);
            if (dlsupport::EqualsIgnoreCase(digest, hash)) {
                succeeded = true;
                break;
            }
            bDownLoadError = DownLoadErrorType::DLET_MD5CheckError;
            m_strConnectionError = FormatText(InitText(1019), {triesLeft});
        } else {
            plaf::Log::Warning("error:" + _www->Error());
            bDownLoadError = DownLoadErrorType::DLET_WWWDownError;
            m_strConnectionError = FormatText(InitText(1017), {triesLeft}) + "\n" + _www->Error();
        }
        _www->Abort();
        _www.reset();
        if (!body.file.empty()) dlsupport::RemoveTemp(body.file);
        co_await plaf::WaitSeconds{kRetryPause};
    }

    mWwwChecked = succeeded;
    if (succeeded || !isNeedRec) {
        std::shared_ptr<plaf::WebRequest> done = succeeded ? _www : nullptr;
        if (finishFun) finishFun(done);
    } else {
        m_bNeedRetry = true;
    }
}

void DownLoadManager::FetchList(const std::string& url, std::function<void(const std::string&)> onText,
                                bool isNeedRec) {
    StartTask(DownLoadByWWW(url, isNeedRec,
                            [this, onText = std::move(onText)](const std::shared_ptr<plaf::WebRequest>& w) {
                                std::string text = w && w->Error().empty() ? w->Text() : std::string();
                                if (_www == w) _www.reset();
                                onText(text);
                            },
                            ""));
}

// --- unpacking the package copy (DLS_Initialize) ---

void DownLoadManager::StartPackageInitializeCheck() {
    {
        auto lock = Lock();
        m_LocalResVersion.clear();
    }
    mPackageListReady = false;
    m_fTotalSizeCount = 0;
    m_fCurSizeCount = 0;
    FetchList(Local_RAW_URL + VERSION_FILE, [this](const std::string& text) {
        if (text.empty()) {
            plaf::Log::Warning("the package holds no " + VERSION_FILE + "; nothing to unpack");
            m_nState = DownLoadState::DLS_S_Finished;
            DoStep(DownLoadStep::DLS_EnterDown);
            return;
        }
        {
            auto lock = Lock();
            ParseVersionFile(text, m_LocalResVersion);
            std::vector<FileHeadInfo>& list = m_NeedDownLoadFiles[DownLoadStep::DLS_Initialize];
            list.clear();
            FileHeadInfo versionFile;
            versionFile.fileName = VERSION_FILE;
            versionFile.downStep = static_cast<uint32_t>(DownLoadStep::DLS_Initialize);
            list.push_back(versionFile);
            float total = 0;
            for (const FileHeadInfo& f : m_LocalResVersion) {
                if (!Contains(f.fileName, "zip") || !dlsupport::IsSafeName(f.fileName, "package version.txt")) continue;
                list.push_back(f);
                total += static_cast<float>(f.fileSize);
            }
            m_fTotalSizeCount = m_fTotalSizeCount.load() + total;
        }
        mPackageListReady = true;
        if (auto& next = Info(DownLoadStep::DLS_Initialize).funcBeginFinished) next();
    }, true);
}

void DownLoadManager::StartPackageInitializeSingleFinished(const std::shared_ptr<plaf::WebRequest>& download) {
    std::optional<FileHeadInfo> head = CurrentHead();
    if (!head || !download) return;
    std::optional<std::string> path = dlsupport::LocalPath(head->fileName, "package file");
    if (path) {
        plaf::Log::Info("write file" + *path);
        if (!dlsupport::MoveInPlace(*path + tmpBk, *path)) {
            dlsupport::RemoveTemp(*path + tmpBk);
            if (_www == download) _www.reset();
            m_bNeedRetry = true;  // the retry prompt starts the list again from this head
            return;
        }
        // An archive by its listed name: the address also holds the package's own folder,
        // whose name may contain the word too.
        if (Contains(head->fileName, "zip")) UnZip(download->Url(), *path);
    }
    if (_www == download) _www.reset();
    {
        auto lock = Lock();
        auto& list = m_NeedDownLoadFiles[DownLoadStep::DLS_Initialize];
        if (!list.empty()) list.erase(list.begin());
    }
    const VersionInfo& info = Info(DownLoadStep::DLS_Initialize);
    DownLoadByWWW(info.funcAllDownFinished, info.funcSignleDownFinishedWWW);
}

// --- the resources required before play (DLS_EnterDown) ---

void DownLoadManager::StartResDownLoadCheck() {
    const VersionInfo& info = Info(DownLoadStep::DLS_EnterDown);
    if (!info.IsNeedUpdate()) {
        if (info.funcAllDownFinished) info.funcAllDownFinished();
        return;
    }
    {
        auto lock = Lock();
        m_LocalResVersion.clear();
        m_ServerResVersion.clear();
        m_SilenceDownLoad.clear();
        m_NeedDownLoadFiles[DownLoadStep::DLS_EnterDown].clear();
        m_NeedDownLoadFiles[DownLoadStep::DLS_Silence].clear();
    }
    m_fTotalSizeCount = 0;
    m_fCurSizeCount = 0;
    m_nTotalSilenceSize = 0;
    m_nCurSilenceSize = 0;
    try {
        // A missing local list leaves it empty: every server file then counts as missing.
        FetchList(LOCAL_RES_URL + VERSION_FILE, [this](const std::string& localText) {
            if (!localText.empty()) {
                auto lock = Lock();
                ParseVersionFile(localText, m_LocalResVersion);
            }
            FetchList(SERVER_RES_URL + VERSION_FILE, [this](const std::string& serverText) {
                OnServerListArrived(serverText);
            }, true);
        }, false);
    } catch (const std::exception& e) {
        throw DownLoadError(std::string("error:") + e.what());
    }
}

void DownLoadManager::OnServerListArrived(const std::string& serverText) {
    if (serverText.empty()) {
        plaf::Log::Error("error:the site's " + VERSION_FILE + " is empty");
        bDownLoadError = DownLoadErrorType::DLET_WWWDownError;
        m_bNeedRetry = true;  // the retry prompt compares again
        return;
    }
    ParseVersionFile(serverText, m_ServerResVersion);
    CompareVersion();
    if (!HasNeedDownLoadFile(DownLoadStep::DLS_EnterDown, -1)) {
        if (auto& all = Info(DownLoadStep::DLS_EnterDown).funcAllDownFinished) all();
    }
    if (IsState(DownLoadState::DLS_S_Finished)) return;
    m_nState = DownLoadState::DLS_S_Pop;
    SumStepList();
}

void DownLoadManager::StartResDownLoadSingleFinished(const std::shared_ptr<plaf::WebRequest>& download) {
    if (!download || !download->Error().empty()) return;
    std::optional<FileHeadInfo> head = CurrentHead();
    if (!head) return;
    std::optional<std::string> bodyFile = BodyFileOf(*head);
    StartTask(ReplaceLocalRes(head->fileName, bodyFile.value_or(""), download,
                              [this](const std::shared_ptr<plaf::WebRequest>& w) {
                                  if (_www == w) _www.reset();
                                  const VersionInfo& info = Info(DownLoadStep::DLS_EnterDown);
                                  DownLoadByWWW(info.funcAllDownFinished, info.funcSignleDownFinishedWWW);
                              }));
}

// --- storing a foreground file ---

plaf::Task DownLoadManager::ReplaceLocalRes(std::string urlFilename, std::string bodyFile,
                                            std::shared_ptr<plaf::WebRequest> w, HandleFinishDownload fun) {
    // The temporary file never outlives the storing, whatever its outcome.
    struct TempFile {
        std::string path;
        ~TempFile() {
            if (!path.empty()) dlsupport::RemoveTemp(path);
        }
    } temp{bodyFile};
    std::optional<std::string> target = dlsupport::LocalPath(urlFilename, "download");
    bool stored = true;
    if (!target || bodyFile.empty()) {
        // Never recorded: drop it from the list and go on with the next file.
        DropHead(m_nStep.load(), urlFilename);
        target.reset();
    } else if (!Contains(urlFilename, ".zip")) {
        stored = dlsupport::MoveInPlace(bodyFile, *target);
    } else {
        std::unique_ptr<ZipEntryReader> zip;
        if (!plaf::RemoveLinkAt(bodyFile, "temporary download file")) {
            try {
                zip = ZipEntryReader::FromFile(bodyFile);
            } catch (const std::exception& e) {
                plaf::Log::Error(std::string("error:") + e.what() + " (" + urlFilename + ")");
            }
        }
        stored = zip != nullptr;
        int32_t count = zip ? static_cast<int32_t>(zip->EntryCount()) : 0;
        if (zip) {
            std::error_code ec;
            plaf::Log::Info("zipFile count:" + std::to_string(count));
            m_nUnZipCurNum = 0;
            m_nUnZipTotalCount = count;
            plaf::Log::Info("replace zip:" + urlFilename);
            plaf::Log::Info("urlData:" + std::to_string(std::filesystem::file_size(bodyFile, ec)));
            plaf::Log::Info("_sumUnzipCount :" + std::to_string(count));
        }
        while (zip) {
            try {
                if (!zip->Next()) break;
            } catch (const std::exception& e) {
                plaf::Log::Error(std::string("error:") + e.what() + " (" + urlFilename + ")");
                stored = false;
                break;
            }
            const std::string name = zip->Name();
            plaf::Log::Info("unzip file:" + name);
            ++m_nUnZipCurNum;
            std::optional<std::string> path = dlsupport::LocalPath(name, "zip entry of " + urlFilename);
            if (!path) {
                co_await plaf::NextFrame{};
                continue;
            }
            plaf::Log::Info("unzip file" + *path);
            if (zip->IsFolder()) {
                std::error_code ec;
                std::filesystem::create_directories(*path, ec);
                co_await plaf::NextFrame{};
                continue;
            }
            bool written = false;
            try {
                written = StoreZipEntry(*zip, *path);
            } catch (const std::exception& e) {
                plaf::Log::Error(std::string("error:") + e.what() + " (" + urlFilename + ")");
                stored = false;
                break;
            }
            if (!written) {
                plaf::Log::Error("path:++++" + *path);
                continue;
            }
            co_await plaf::NextFrame{};
        }
    }
    if (!stored) {
        // Not counted as done: the retry prompt fetches it again.
        if (_www == w) _www.reset();
        m_nUnZipCurNum = 0;
        m_nUnZipTotalCount = 0;
        m_bNeedRetry = true;
        co_return;
    }
    if (Contains(urlFilename, ResourcePath::CSVDir() + "csv")) {
        if (ResourceManager* rm = ResourceManager::Instance()) {
            std::string bundle = urlFilename;
            if (size_t dot = bundle.find_last_of('.'); dot != std::string::npos && bundle.find('/', dot) == std::string::npos)
                bundle.erase(dot);
            rm->UnLoadObjectBundle(bundle);
        }
    }
    if (target) ReplaceLocalVersionFile();
    m_nUnZipCurNum = 0;
    m_nUnZipTotalCount = 0;
    if (fun) fun(w);
}

// --- unpacking a package archive ---

void DownLoadManager::UnZip(const std::string& url, const std::string& filefull) {
    std::string file(TrimText(filefull, " \t\r\n"));
    try {
        std::unique_ptr<ZipEntryReader> zip = ZipEntryReader::FromFile(file);
        while (zip->Next()) {
            if (zip->IsFolder()) continue;
            std::optional<std::string> path = dlsupport::LocalPath(zip->Name(), "zip entry of " + url);
            if (!path) continue;
            StoreZipEntry(*zip, *path, [this](size_t piece) { m_fCurSizeCount += static_cast<float>(piece); });
        }
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("error:") + e.what() + " (" + url + ")");
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}
