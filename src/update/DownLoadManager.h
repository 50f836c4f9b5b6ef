// The update step machine: one long-lived component that holds each update step's version
// pair, file list and actions, runs the step that is due, moves files with the web transfer
// (a main-thread task per file) or the download thread (background, resumable from ".Bak"),
// and owns the mobile-network, size and forced-download prompts.
//
// Threads: everything runs on the main thread except the download thread of DownLoadByHttp,
// which works through the list of the step it was started for. The step lists
// (m_NeedDownLoadFiles), m_LocalResVersion and compound step/state changes are guarded by one
// recursive mutex; the step, the state, the flags and the counters are atomics. Code on the
// main thread that reads or changes the lists while the background step may run takes Lock().
// The thread's end (finishing its step, then the stop and the running flag) runs in one hold of
// it, and so does a resume, from clearing the stop to starting the next thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "resources/VersionList.h"

namespace plaf {
class GameObject;
class Label;
class WebRequest;
}
class MessageBox;
struct GlobalRes;

enum class DownLoadStep : int32_t {
    DLS_None = 0,
    DLS_NewVersion = 1,  // a new package
    DLS_Initialize = 2,  // unpack the package copy
    DLS_EnterDown = 3,   // resources required before play
    DLS_DllDown = 4,     // the game-logic module
    DLS_Silence = 5,     // the remaining resources, in the background
    DLS_Finished = 6,
    DLS_Count = 7
};

enum class DownLoadState : int32_t {
    DLS_S_None = 0,      // chosen, not begun
    DLS_S_Check = 1,     // the step is preparing its list
    DLS_S_Pop = 2,       // list ready, the size prompt is due
    DLS_S_Pop_Wait = 3,  // prompt shown
    DLS_S_Doing = 4,     // files are transferring
    DLS_S_Finished = 5
};

enum class DownLoadErrorType : int32_t { DLET_None = 0, DLET_MD5CheckError = 1, DLET_WWWDownError = 2 };

// Starting the fetch of the local list failed: "error:" + the cause.
class DownLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using HandleDownLoadFunc = std::function<void()>;
// Receives the finished web download (null after a failure that is reported to the caller).
using HandleFinishDownload = std::function<void(const std::shared_ptr<plaf::WebRequest>&)>;

// Where a web transfer puts the body: in memory (no file), or written to `file` as it
// arrives. A body longer than `listedSize` (or, when that is 0, than the setting
// "MaxDownloadBytes") is cut and counts as a failed try.
struct DownLoadBody {
    std::string file;
    uint64_t listedSize = 0;
};

struct VersionInfo {
    int32_t nClientVersion = 0;
    int32_t nServerVersion = 0;
    HandleDownLoadFunc funcBegin;                  // run by DoStep
    HandleDownLoadFunc funcBeginFinished;          // run when the step's list is ready
    HandleDownLoadFunc funcSingleDownFinished;     // after each file of a thread transfer
    HandleFinishDownload funcSignleDownFinishedWWW;  // after each file of a web transfer
    HandleDownLoadFunc funcAllDownFinished;        // when the list is empty
    bool bUseWWW = false;

    bool IsNeedUpdate() const { return nClientVersion < nServerVersion; }
};

class DownLoadManager : public plaf::Component {
public:
    DownLoadManager();
    ~DownLoadManager() override;

    // The instance, or null when there is none.
    static DownLoadManager* Instance();
    // Adds the manager to the start-up object (StartUpHooks::AddDownLoadManager).
    static void AddTo(plaf::GameObject& startObject);

    // --- file names and folder addresses ---
    static inline const std::string WORLD_FILE = "worlddb.bin";
    static inline const std::string VERSION_FILE = "version.txt";
    static inline const std::string tmpBk = ".Bak";
    // Set when the manager is created: "file://" + the persistent folder, and the package's
    // raw-file URL.
    static inline std::string LOCAL_RES_URL;
    static inline std::string Local_RAW_URL;
    // The site's resource folder; set by the update window before "resversion.html" is asked for.
    static inline std::string SERVER_RES_URL;

    // --- version lists ---
    static void ParseVersionFile(std::string_view content, FileHeadInfoMap& dict);
    void CompareVersion();
    // Records the head of the current step's list in the local "version.txt" and removes it.
    void ReplaceLocalVersionFile();
    void AddNeedDownLoadFiles(DownLoadStep step, const std::string& fileName, uint32_t fileSize);
    bool HasNeedDownLoadFile(DownLoadStep step, int32_t maxOrder) const;
    uint32_t GetNeedDownFileMinLevel(DownLoadStep step) const;

    // --- step machine ---
    void DoVersionCheck();
    void DoStep(DownLoadStep step);
    void DoStepBeginFinished();
    void BeginFinishDefault();
    void FinishStepDefault();
    void RestartApp();
    void AllFinished();
    bool IsShouldUpdate(DownLoadStep step) const;
    bool IsStep(DownLoadStep step) const { return m_nStep.load() == step; }
    bool IsState(DownLoadState state) const { return m_nState.load() == state; }
    int32_t GetClientVersion(DownLoadStep step) const;
    int32_t GetServerVersion(DownLoadStep step) const;
    void SetClientVersion(DownLoadStep step, int32_t version);
    void SetServerVersion(DownLoadStep step, int32_t version);

    // --- step actions ---
    void StartPackageInitializeCheck();
    void StartPackageInitializeSingleFinished(const std::shared_ptr<plaf::WebRequest>& download);
    void StartResDownLoadCheck();
    void StartResDownLoadSingleFinished(const std::shared_ptr<plaf::WebRequest>& download);
    // The module step's file has arrived: a download without error is applied (with its
    // signature "<name>.sig" fetched beside it, ResourceManager::ApplyModraUpdate), the head
    // of the step's list is removed, and an empty list ends the step (RestartApp). Only
    // the first file of the list is fetched.
    void StartDllDownLoadSignleFinished(const std::shared_ptr<plaf::WebRequest>& download);

    // --- background transfer ---
    void StopSilenceDown();
    // Starts the download thread over the background list, unless one still runs (a finished
    // one is joined first) or the background step gave up for this run.
    void ResumeSilenceDown();
    void OnFinishedDownLoad();
    bool IsSilenceThreadRunning() const { return mThreadRunning.load(); }

    // --- prompts ---
    static void CheckWifiAndDo(std::function<void()> cb);
    static void ShowSizeAndDo(float bytesCount, std::function<void()> cb);
    void PopForceDownLoad(int32_t type, int32_t playerLevel);
    void PopNetChoice();
    void DownPackage(MessageBox* box);
    void OnClickForceDown(MessageBox* box);
    void OnClickForceCancel(MessageBox* box);
    void OnClickSilenceDownOk(MessageBox* box);
    void OnClickSilenceDownCancel(MessageBox* box);

    // --- progress queries for the window ---
    // The web transfer's progress of the current file; it reaches 1 only once the download
    // passed its check (just short of 1 until then, 0 after a failed try).
    float CurDownFileProgress() const;
    // m_fCurSizeCount + that progress x the size of the head of the list, its size and its
    // name without folder and extension; 0 (or "") when the list is empty.
    float CurDownTotalSize() const;
    float CurDownFileTotalSize() const;
    std::string GetCurFileName();
    void UpdateContent(const std::string& content);

    // --- transfers ---
    // Fetches the head of the current step's list with a web transfer task, or runs
    // `finishDown` when the list is empty.
    void DownLoadByWWW(HandleDownLoadFunc finishDown, HandleFinishDownload singleFinish);
    // One web transfer: 5 tries, stall cut (over the network), size bound, MD5 check ignoring case. Start it with
    // StartTask. A body file is removed after a failed try; after success it is the caller's.
    plaf::Task DownLoadByWWW(std::string url, bool isNeedRec, HandleFinishDownload finishFun, std::string hash,
                             DownLoadBody body = {});
    // Starts the download thread over the current step's list.
    void DownLoadByHttp(HandleDownLoadFunc finishDown, HandleDownLoadFunc singleFinish);
    // The length the site announces for `url` (HEAD), or -1.
    static int64_t GetLength(const std::string& url);
    // Stores one foreground file fetched into the temporary file `bodyFile` (moved in place,
    // or a ".zip" unpacked one entry per frame and removed) and records it.
    plaf::Task ReplaceLocalRes(std::string urlFilename, std::string bodyFile, std::shared_ptr<plaf::WebRequest> w,
                               HandleFinishDownload fun);
    // Unpacks a package archive copied into the persistent folder, then deletes it.
    void UnZip(const std::string& url, const std::string& filefull);

    // --- properties ---
    int32_t WorldDbVersion() const { return mWorldDbVersion.load(); }
    void SetWorldDbVersion(int32_t version) { mWorldDbVersion.store(version); }
    GlobalRes& GlobalResInfo() { return *mGlobalRes; }

    // The lock of the step lists and m_LocalResVersion.
    std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mMutex); }

    // --- fields (names of the update flow) ---
    std::atomic<DownLoadStep> m_nStep{DownLoadStep::DLS_None};
    std::atomic<DownLoadState> m_nState{DownLoadState::DLS_S_None};
    DownLoadErrorType bDownLoadError = DownLoadErrorType::DLET_None;
    std::atomic<bool> m_bStopSilenceDown{false};
    float m_fLastSilenceDownTime = 0;
    FileHeadInfoMap m_LocalResVersion;                 // under Lock()
    std::atomic<int64_t> m_nTotalSilenceSize{0};
    std::atomic<int64_t> m_nCurSilenceSize{0};
    FileHeadInfoMap m_ServerResVersion;                // main thread
    std::map<std::string, int32_t> m_SilenceDownLoad;  // main thread
    std::map<DownLoadStep, std::vector<FileHeadInfo>> m_NeedDownLoadFiles;  // under Lock()
    std::array<VersionInfo, static_cast<size_t>(DownLoadStep::DLS_Count)> m_versionInfo;
    plaf::Ref<plaf::Label> m_lblUpdateContent;
    std::atomic<bool> m_bNeedRetry{false};
    std::atomic<bool> m_bChoiceNetSilence{false};
    std::atomic<bool> m_bForceDownLoad{false};
    std::atomic<int32_t> m_nCurForceDownLoadLevel{0};
    std::atomic<bool> m_bNetWifi{false};
    bool popForceDown = false;
    bool popNetChoice = false;
    bool m_bPopNetSilenceOnce = false;
    std::shared_ptr<plaf::WebRequest> _www;
    std::atomic<float> m_fProgress{0};
    std::atomic<float> m_fTotalSizeCount{0};
    std::atomic<float> m_fCurSizeCount{0};
    int32_t m_nUnZipTotalCount = 0;
    float m_fProgressLastChangeTime = 0;
    float m_fProgressDownNum = 0;
    int32_t m_nUnZipCurNum = 0;
    std::string CurFileName, CurFileExtension;
    std::string m_strConnectionError;

protected:
    void OnFrame() override;

private:
    struct ThreadJob;

    void FillStepTable();
    VersionInfo& Info(DownLoadStep step) { return m_versionInfo[static_cast<size_t>(step)]; }
    const VersionInfo& Info(DownLoadStep step) const { return m_versionInfo[static_cast<size_t>(step)]; }
    // The list of a step (null for a step without one). Caller holds the lock.
    std::vector<FileHeadInfo>* ListOf(DownLoadStep step);
    const std::vector<FileHeadInfo>* ListOf(DownLoadStep step) const;
    // A copy of the head of the current step's list, or of `step`'s list.
    std::optional<FileHeadInfo> CurrentHead() const { return HeadOf(m_nStep.load()); }
    std::optional<FileHeadInfo> HeadOf(DownLoadStep step) const;
    // Removes the head of `step`'s list when it is still the file `name`.
    void DropHead(DownLoadStep step, const std::string& name);
    // ReplaceLocalVersionFile for the list of `step`.
    void RecordHeadOf(DownLoadStep step);
    void EraseLocalEntry(const std::string& name);
    // Rewrites the whole local "version.txt" from m_LocalResVersion; throws on failure.
    void WriteLocalVersionFile();
    void SumStepList();
    void SetStepAndState(DownLoadStep step, DownLoadState state);
    // A web transfer without a digest: `onText` gets the text ("" after a failure, which
    // with `isNeedRec` shows the retry prompt instead).
    void FetchList(const std::string& url, std::function<void(const std::string&)> onText, bool isNeedRec);
    // The temporary file a web transfer of `head` writes to (local path + tmpBk), or nothing
    // for a refused name (logged).
    static std::optional<std::string> BodyFileOf(const FileHeadInfo& head);
    void OnServerListArrived(const std::string& serverText);
    struct ThreadPass;
    // Fetches the module file's signature, applies the file, then ends its part of the step.
    plaf::Task ApplyDllDownLoad(std::vector<uint8_t> bytes, std::string name);
    void FinishDllDownLoad(const std::string& name);
    void RunThread(ThreadJob job);
    bool TransferBody(const ThreadJob& job, ThreadPass& pass, int32_t& tries, int32_t& pieces);
    void JoinThread();

    mutable std::recursive_mutex mMutex;
    std::thread thread;
    std::atomic<bool> mThreadRunning{false};
    std::atomic<bool> mAppAlive{true};
    // The download in _www passed its check (or needs none).
    bool mWwwChecked = false;
    // Digest failures of one background file in a row; at 3 the background step stops for the run.
    std::string mDigestFailName;
    int32_t mDigestFailCount = 0;
    std::atomic<bool> mSilenceGaveUp{false};
    // The package list of DLS_Initialize has arrived (a retry before that fetches it again).
    bool mPackageListReady = false;
    std::atomic<int32_t> mWorldDbVersion{-1};
    std::unique_ptr<GlobalRes> mGlobalRes;
};
