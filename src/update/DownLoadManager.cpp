// DownLoadManager: creation, the step table and the step machine.
#include "update/DownLoadManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "platform/ui/Widget.h"
#include "resources/ResourcePath.h"
#include "update/GlobalRes.h"

namespace {
DownLoadManager* gDownLoadManager = nullptr;
} // namespace

DownLoadManager::DownLoadManager() : mGlobalRes(std::make_unique<GlobalRes>()) {
    gDownLoadManager = this;
    for (int32_t s = 0; s <= static_cast<int32_t>(DownLoadStep::DLS_Silence); ++s)
        m_NeedDownLoadFiles[static_cast<DownLoadStep>(s)];
    LOCAL_RES_URL = ResourcePath::GetLocalUrlPath();
    Local_RAW_URL = ResourcePath::GetUrlHeader() + ResourcePath::GetRawPath();
    FillStepTable();
}

DownLoadManager::~DownLoadManager() {
    m_bStopSilenceDown = true;
    JoinThread();
    if (_www) _www->Abort();
    if (gDownLoadManager == this) gDownLoadManager = nullptr;
}

DownLoadManager* DownLoadManager::Instance() { return gDownLoadManager; }

void DownLoadManager::AddTo(plaf::GameObject& startObject) { startObject.AddComponent<DownLoadManager>(); }

void DownLoadManager::FillStepTable() {
    using S = DownLoadStep;
    auto begin = [this] { DoStepBeginFinished(); };
    auto beginDefault = [this] { BeginFinishDefault(); };
    auto finishDefault = [this] { FinishStepDefault(); };

    Info(S::DLS_None) = VersionInfo{};

    VersionInfo& newVersion = Info(S::DLS_NewVersion);
    newVersion = VersionInfo{1, 0, begin, beginDefault, {}, {}, finishDefault, false};

    VersionInfo& initialize = Info(S::DLS_Initialize);
    initialize = VersionInfo{-1, 1, [this] { StartPackageInitializeCheck(); }, beginDefault, {},
                             [this](const std::shared_ptr<plaf::WebRequest>& w) { StartPackageInitializeSingleFinished(w); },
                             finishDefault, true};

    VersionInfo& enterDown = Info(S::DLS_EnterDown);
    enterDown = VersionInfo{-1, 0, [this] { StartResDownLoadCheck(); }, beginDefault, {},
                            [this](const std::shared_ptr<plaf::WebRequest>& w) { StartResDownLoadSingleFinished(w); },
                            finishDefault, true};

    VersionInfo& dllDown = Info(S::DLS_DllDown);
    dllDown = VersionInfo{0, 0, begin, beginDefault, {},
                          [this](const std::shared_ptr<plaf::WebRequest>& w) { StartDllDownLoadSignleFinished(w); },
                          [this] { RestartApp(); }, true};

    // The thread records each stored file of its own list, whatever step is current by then.
    VersionInfo& silence = Info(S::DLS_Silence);
    silence = VersionInfo{0, 0, {}, beginDefault, [this] { RecordHeadOf(S::DLS_Silence); }, {}, finishDefault, false};

    VersionInfo& finished = Info(S::DLS_Finished);
    finished = VersionInfo{0, 0, begin, finishDefault, {}, {}, {}, false};
}

// --- step machine ---

void DownLoadManager::DoVersionCheck() {
    for (DownLoadStep step : {DownLoadStep::DLS_NewVersion, DownLoadStep::DLS_Initialize, DownLoadStep::DLS_EnterDown,
                              DownLoadStep::DLS_DllDown}) {
        if (Info(step).IsNeedUpdate()) {
            SetStepAndState(step, DownLoadState::DLS_S_None);
            return;
        }
    }
    SetStepAndState(DownLoadStep::DLS_Finished, DownLoadState::DLS_S_Finished);
}

void DownLoadManager::DoStep(DownLoadStep step) {
    SetStepAndState(step, DownLoadState::DLS_S_Check);
    if (auto& begin = Info(step).funcBegin) begin();
}

void DownLoadManager::DoStepBeginFinished() {
    SumStepList();
    if (auto& next = Info(m_nStep.load()).funcBeginFinished) next();
}

void DownLoadManager::BeginFinishDefault() {
    DownLoadStep step = m_nStep.load();
    if (step == DownLoadStep::DLS_Initialize && !mPackageListReady) {
        // The package list itself never arrived: fetch it again rather than end the step
        // with nothing unpacked.
        StartPackageInitializeCheck();
        return;
    }
    m_nState = DownLoadState::DLS_S_Doing;
    const VersionInfo& info = Info(step);
    if (info.bUseWWW)
        DownLoadByWWW(info.funcAllDownFinished, info.funcSignleDownFinishedWWW);
    else
        DownLoadByHttp(info.funcAllDownFinished, info.funcSingleDownFinished);
}

void DownLoadManager::FinishStepDefault() { m_nState = DownLoadState::DLS_S_Finished; }

void DownLoadManager::RestartApp() { SetStepAndState(DownLoadStep::DLS_DllDown, DownLoadState::DLS_S_Finished); }

void DownLoadManager::AllFinished() { SetStepAndState(DownLoadStep::DLS_Finished, DownLoadState::DLS_S_Finished); }

bool DownLoadManager::IsShouldUpdate(DownLoadStep step) const { return Info(step).IsNeedUpdate(); }

int32_t DownLoadManager::GetClientVersion(DownLoadStep step) const { return Info(step).nClientVersion; }
int32_t DownLoadManager::GetServerVersion(DownLoadStep step) const { return Info(step).nServerVersion; }
void DownLoadManager::SetClientVersion(DownLoadStep step, int32_t version) { Info(step).nClientVersion = version; }
void DownLoadManager::SetServerVersion(DownLoadStep step, int32_t version) { Info(step).nServerVersion = version; }

void DownLoadManager::SetStepAndState(DownLoadStep step, DownLoadState state) {
    auto lock = Lock();
    m_nStep = step;
    m_nState = state;
}

std::vector<FileHeadInfo>* DownLoadManager::ListOf(DownLoadStep step) {
    auto it = m_NeedDownLoadFiles.find(step);
    return it == m_NeedDownLoadFiles.end() ? nullptr : &it->second;
}

const std::vector<FileHeadInfo>* DownLoadManager::ListOf(DownLoadStep step) const {
    auto it = m_NeedDownLoadFiles.find(step);
    return it == m_NeedDownLoadFiles.end() ? nullptr : &it->second;
}

void DownLoadManager::SumStepList() {
    auto lock = Lock();
    m_fTotalSizeCount = 0;
    m_fCurSizeCount = 0;
    float total = 0;
    if (const auto* list = ListOf(m_nStep.load()))
        for (const FileHeadInfo& f : *list) total += static_cast<float>(f.fileSize);
    m_fTotalSizeCount = total;
}

// --- progress queries ---

float DownLoadManager::CurDownFileProgress() const {
    // Every byte may be in while the transfer is still to be checked: just short of done.
    constexpr float kUnchecked = 0.999f;
    if (!_www) return 0.0f;
    if (_www->IsDone()) return mWwwChecked ? 1.0f : 0.0f;
    return std::min(_www->Progress(), kUnchecked);
}

// The sizes and the name follow the head of the list also between two tries, so that a
// failed try can be shown with the file not done.
float DownLoadManager::CurDownTotalSize() const {
    std::optional<FileHeadInfo> head = CurrentHead();
    if (!head) return 0;
    return m_fCurSizeCount.load() + CurDownFileProgress() * static_cast<float>(head->fileSize);
}

float DownLoadManager::CurDownFileTotalSize() const {
    std::optional<FileHeadInfo> head = CurrentHead();
    return head ? static_cast<float>(head->fileSize) : 0.0f;
}

std::string DownLoadManager::GetCurFileName() {
    std::optional<FileHeadInfo> head = CurrentHead();
    if (!head) return "";
    std::string name = head->fileName;
    if (size_t slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    CurFileExtension = dot == std::string::npos ? "" : name.substr(dot);
    CurFileName = dot == std::string::npos ? name : name.substr(0, dot);
    return CurFileName;
}

void DownLoadManager::UpdateContent(const std::string& content) {
    if (plaf::Label* label = m_lblUpdateContent.Get()) label->SetText(content);
}
