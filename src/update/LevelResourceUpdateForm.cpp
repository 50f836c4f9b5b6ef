#include "update/LevelResourceUpdateForm.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/CommonTools.h"
#include "app/SessionHooks.h"
#include "app/TextFields.h"
#include "data/DataManager.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "resources/ResourcePath.h"
#include "ui/FormRegister.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "update/RawFileFlag.h"

namespace {

constexpr const char* kClassName = "LevelResourceUpdateForm";
constexpr uint64_t kTextChecking = 40000043;
constexpr uint64_t kTextProgress = 40000044;
constexpr uint64_t kTextDone = 40000045;
// One fetch at a time: a new one (the next file, or a new check) stops the one running.
constexpr const char* kFetchTask = "LevelResourceDownLoad";

plaf::Ref<LevelResourceUpdateForm> gLevelResourceUpdateForm;

std::string Text(uint64_t id) { return DataManager::GetTextById(id); }

const char* ResTypeName(AppGame::CLIENTRESTYPE type) {
    switch (type) {
    case AppGame::CLIENTRESTYPE::NONE: return "NONE";
    case AppGame::CLIENTRESTYPE::LV20: return "LV20";
    case AppGame::CLIENTRESTYPE::ALL: return "ALL";
    }
    return "?";
}

// An unsigned decimal with blanks around it allowed; 0 for anything else.
uint32_t ReadSize(std::string_view text) {
    text = TrimText(text, " \t\r");
    if (text.empty() || text.size() > 10) return 0;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

std::string LevelResourceUpdateFormLineOf(const FileHeadInfo& f) {
    return f.fileName + "," + f.md5 + "," + std::to_string(f.fileSize) + "," + std::to_string(f.downStep) + "," +
           std::to_string(f.downOrder) + "\n";
}

void ShowObject(plaf::Component* component, bool show) {
    if (component) component->GetGameObject()->SetActive(show);
}

} // namespace

// --- registration ---

void LevelResourceUpdateForm::RegisterClass() {
    auto b = plaf::ComponentFactory::Instance().Register<LevelResourceUpdateForm>(kClassName);
    CodeShare::FormFields(b);
    b.Field("GridRward", &LevelResourceUpdateForm::GridRward)
        .Field("m_loadingtext", &LevelResourceUpdateForm::m_loadingtext)
        .Field("m_confirm", &LevelResourceUpdateForm::m_confirm)
        .Field("m_ParentIsRoleSelect", &LevelResourceUpdateForm::m_ParentIsRoleSelect);
    CodeShare::FormRegister::mapFormNameStr()[kClassName] = CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE;
}

void LevelResourceUpdateForm::UnregisterClass() { CodeShare::FormRegister::mapFormNameStr().erase(kClassName); }

LevelResourceUpdateForm* LevelResourceUpdateForm::Instance() { return gLevelResourceUpdateForm.Get(); }

// --- life cycle ---

void LevelResourceUpdateForm::Awake() {
    Form::Awake();
    gLevelResourceUpdateForm = this;
    if (plaf::Button* confirm = m_confirm.Get()) confirm->onClick.push_back([this] { OnClickConfirm(); });
}

void LevelResourceUpdateForm::OnReset() {
    if (CodeShare::UIItemGrid* grid = GridRward.Get()) grid->RefreshSlots(kRewardCells);
}

void LevelResourceUpdateForm::OnOpen() {
    Form::OnOpen();
    ShowObject(m_confirm.Get(), true);
    ShowObject(m_loadingtext.Get(), false);
}

void LevelResourceUpdateForm::OnClickConfirm() {
    ShowObject(m_confirm.Get(), false);
    ShowObject(m_loadingtext.Get(), true);
    if (AppGame* app = AppGame::Instance()) app->m_DownType = AppGame::CLIENTRESTYPE::ALL;
    RunHook(SessionHooks::Get().Shutdown);
    StartCheckRes();
}

void LevelResourceUpdateForm::OnClickClose() { SafeClose(); }

bool LevelResourceUpdateForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickConfirm") OnClickConfirm();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void LevelResourceUpdateForm::SetLoadingText(const std::string& text) {
    if (plaf::Label* label = m_loadingtext.Get()) label->SetText(text);
}

// --- the check ---

void LevelResourceUpdateForm::StartCheckRes() {
    SetLoadingText(Text(kTextChecking) + "...");
    AppGame* app = AppGame::Instance();
    plaf::Log::Info(std::string("StartCheckRes:") + ResTypeName(app ? app->ResType : AppGame::CLIENTRESTYPE::ALL));
    RunHook(SessionHooks::Get().Shutdown);

    LocalResVersion.clear();
    ServerResVersion.clear();
    NeedDownFiles.clear();
    _sumCount = 0;
    _hasDownloadCount = 0;
    m_CheckStep = CheckStep::ENativeVersion;
    serverResUrl = DownLoadManager::SERVER_RES_URL;

    auto onServerList = [this](const std::shared_ptr<plaf::WebRequest>& w) {
        if (!w || !w->Error().empty() || w->Bytes().empty()) return;
        ParseVersionFile(w->Text(), ServerResVersion);
        CompareVersion();
        if (_www == w) _www.reset();
        DownLoadRes();
    };
    auto onLocalList = [this, onServerList](const std::shared_ptr<plaf::WebRequest>& w) {
        // A local list that cannot be read counts as empty: every file of the site's is fetched.
        if (w && w->Error().empty() && !w->Bytes().empty()) ParseVersionFile(w->Text(), LocalResVersion);
        if (_www == w) _www.reset();
        m_CheckStep = CheckStep::EDownVersion;
        StartTask(kFetchTask, DownLoad(serverResUrl + VERSION_FILE, true, onServerList));
    };
    try {
        StartTask(kFetchTask, DownLoad(ResourcePath::GetLocalUrlPath() + VERSION_FILE, false, onLocalList));
    } catch (const std::exception& e) {
        throw DownLoadError(std::string("error:") + e.what());
    }
}

plaf::Task LevelResourceUpdateForm::DownLoad(std::string url, bool isNeedRec, HandleFinishDownload finishFun,
                                             std::string hash) {
    plaf::Log::Info("Update DownLoad url:" + url);
    for (int32_t attempt = 1; attempt <= kAttempts; ++attempt) {
        _www = plaf::WebRequest::Get(url);
        std::shared_ptr<plaf::WebRequest> www = _www;
        plaf::WaitUntil done{[www] { return www->IsDone(); }};
        co_await done;

        std::string error = www->Error();
        if (error.empty() && !hash.empty()) {
            std::string digest = CommonTools::GetMD5Code(www->Bytes());
            if (!dlsupport::EqualsIgnoreCase(digest, hash)) error = "MD5 " + digest + " of " + url + " is not " + hash;
        }
        if (!isNeedRec || error.empty()) {
            if (finishFun) finishFun(www);
            co_return;
        }
        plaf::Log::Warning("error:" + error);
        www->Abort();
        if (_www == www) _www.reset();
        if (attempt < kAttempts) co_await plaf::WaitSeconds{kRetryPause};
    }
}

void LevelResourceUpdateForm::ParseVersionFile(std::string_view content, FileHeadInfoMap& dict) {
    if (content.empty()) return;
    for (std::string_view line : SplitText(content, '\n')) {
        auto fields = SplitText(line, ',');
        if (fields.size() != 3 && fields.size() != 5) continue;
        FileHeadInfo info;
        info.fileName = std::string(fields[0]);
        if (dict.Contains(info.fileName)) continue;
        info.md5 = std::string(TrimText(fields[1], "\r"));
        info.fileSize = ReadSize(fields[2]);
        if (fields.size() == 5) {
            info.downStep = ReadSize(fields[3]);
            info.downOrder = ReadSize(fields[4]);
        }
        dict.Set(info);
    }
}

void LevelResourceUpdateForm::CompareVersion() {
    NeedDownFiles.clear();
    AppGame* app = AppGame::Instance();
    AppGame::CLIENTRESTYPE downType = app ? app->m_DownType : AppGame::CLIENTRESTYPE::NONE;
    for (const FileHeadInfo& server : ServerResVersion) {
        plaf::Log::Info(std::string("m_DownType:") + ResTypeName(downType));
        if (downType == AppGame::CLIENTRESTYPE::LV20 && server.fileName.find("_20LV") != std::string::npos) continue;
        const FileHeadInfo* local = LocalResVersion.Find(server.fileName);
        if (local && local->md5 == server.md5) continue;
        if (!dlsupport::IsSafeName(server.fileName, "server version.txt")) continue;
        NeedDownFiles.push_back(server);
    }
    m_AllNeedDownFiles = static_cast<int32_t>(NeedDownFiles.size());
    if (NeedDownFiles.empty()) {
        m_CheckStep = CheckStep::EDownFinished;
        return;
    }
    m_CheckStep = CheckStep::EDownRes;
    _hasDownloadCount = 0;
    double bytes = 0;
    for (const FileHeadInfo& f : NeedDownFiles) bytes += f.fileSize;
    _sumCount = static_cast<float>(bytes / 1024);
}

void LevelResourceUpdateForm::DownLoadRes() {
    if (NeedDownFiles.empty()) {
        m_CheckStep = CheckStep::EDownFinished;
        return;
    }
    m_CheckStep = CheckStep::EDownRes;
    const FileHeadInfo head = NeedDownFiles.front();
    StartTask(kFetchTask, DownLoad(serverResUrl + head.fileName, true,
                       [this, head](const std::shared_ptr<plaf::WebRequest>& w) {
                           if (!w || !w->Error().empty()) return;
                           _hasDownloadCount += static_cast<float>(head.fileSize);
                           bool stored = ReplaceLocalRes(head.fileName, w->Bytes());
                           if (_www == w) _www.reset();
                           // A file that cannot be stored stops the check here, like a failed download.
                           if (stored) DownLoadRes();
                       },
                       head.md5));
}

bool LevelResourceUpdateForm::ReplaceLocalRes(const std::string& fileName, const std::vector<uint8_t>& data) {
    std::optional<std::string> path = dlsupport::LocalPath(fileName, "level resource download");
    if (!path || !dlsupport::WriteWhole(*path, data)) return false;
    if (NeedDownFiles.empty()) return true;
    bool recorded = ReplaceLocalVersionFile(NeedDownFiles.front());
    NeedDownFiles.erase(NeedDownFiles.begin());
    return recorded;
}

bool LevelResourceUpdateForm::ReplaceLocalVersionFile(const FileHeadInfo& fileHeadInfo) {
    LocalResVersion.Set(fileHeadInfo);
    std::string text;
    for (const FileHeadInfo& f : LocalResVersion) text += LevelResourceUpdateFormLineOf(f);
    return dlsupport::WriteWhole(ResourcePath::PersistentPath() + VERSION_FILE, text);
}

// --- the frame ---

std::string LevelResourceUpdateForm::ProgressText(const std::string& format, float doneKb, float sumKb) {
    float percent = sumKb > 0 ? doneKb / sumKb * 100 : 0;
    std::string percentText = StringBuilderManager::Format("{0:F2}", percent);
    return dlsupport::FormatText(format, {doneKb, sumKb, percentText});
}

void LevelResourceUpdateForm::OnFrame() {
    Form::OnFrame();
    switch (m_CheckStep) {
    case CheckStep::ENativeVersion:
        SetLoadingText(dlsupport::FormatText("{0}...", {Text(kTextChecking)}));
        break;
    case CheckStep::EDownRes:
        if (_www && !NeedDownFiles.empty()) {
            float inFlight = _www->Progress() * static_cast<float>(NeedDownFiles.front().fileSize);
            float done = std::clamp((_hasDownloadCount + inFlight) / 1024, 0.0f, _sumCount);
            SetLoadingText(ProgressText(Text(kTextProgress), done, _sumCount));
        }
        break;
    case CheckStep::EDownFinished:
        ShowFinishedAndLeave();
        break;
    default:
        break;
    }
}

void LevelResourceUpdateForm::ShowFinishedAndLeave() {
    SetLoadingText(Text(kTextDone));
    m_CheckStep = CheckStep::ECheckNone;
    DownLoadManager* dm = DownLoadManager::Instance();
    AppGame* app = AppGame::Instance();
    int32_t stamp = 0;
    int32_t worldDb = -1;
    if (dm) {
        stamp = dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1) ? dm->GetClientVersion(DownLoadStep::DLS_EnterDown)
                                                                        : dm->GetServerVersion(DownLoadStep::DLS_EnterDown);
        worldDb = dm->WorldDbVersion();
    }
    AppGame::CLIENTRESTYPE downType = app ? app->m_DownType : AppGame::CLIENTRESTYPE::NONE;
    RawFileFlag::WriteCurrent(stamp, static_cast<int32_t>(downType), worldDb);
    if (app) app->m_ClientResType = downType;
    GotoLogin();
}

void LevelResourceUpdateForm::GotoLogin() {
    if (m_ParentIsRoleSelect) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
            main->SwitchForm(main->TopForm(), "LoginForm", std::make_shared<CodeShare::FormParamter>(false));
        return;
    }
    if (AppGame* app = AppGame::Instance()) app->LoginOut();
}
