// ResUpdateForm: life cycle, the version record, the table database and the step start.
// The per-frame displays are in ResUpdateFormDisplay.cpp.
#include "update/ResUpdateForm.h"

#include <filesystem>
#include <memory>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/CommonTools.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OutputFile.h"
#include "platform/Settings.h"
#include "platform/WebRequest.h"
#include "platform/ui/RefSetters.h"
#include "resources/SafeRelativePath.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "update/GlobalRes.h"
#include "update/RawFileFlag.h"
#include "update/UpdateHooks.h"

using Step = DownLoadStep;

namespace {

constexpr double kResVersionTimeout = 5;
constexpr double kWorldDbTimeout = 300;
constexpr int32_t kWorldDbRetries = 19;  // a rejected download is fetched again while the count was at most this
constexpr float kFailurePromptCountDown = 5;

std::string InitText(uint32_t id) { return DataManager::Instance().GetInitText(id); }

void ResUpdateFormQuitGame() {
    if (auto& quit = UpdateHooks::Get().QuitGame) quit();
}

} // namespace

// --- life cycle ---

void ResUpdateForm::Awake() {
    Form::Awake();
    // The UI camera clears to black while the window is up; without one there is nothing to do.
    plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera");
    plaf::Camera* camera = cameraObject ? cameraObject->GetComponent<plaf::Camera>() : nullptr;
    if (camera) {
        oldCamera = camera;
        camera->backgroundColor = plaf::Vector4{0, 0, 0, 1};
        oldCleanFlags = camera->clearFlags;
        camera->clearFlags = plaf::CameraClearFlags::SolidColor;
    }
    // The headless panels draw nothing, so there is no panel to redraw here; the background
    // picture comes with the web textures.
}

void ResUpdateForm::OnOpen() {
    Form::OnOpen();
    plaf::SetActive(subPro, false);
    plaf::SetActive(mainPro, false);
    hasCheckRes = false;
    ShowStatus(InitText(1000));
    StartTask(StartReqRes());
}

void ResUpdateForm::OnClose() {
    if (plaf::Camera* camera = oldCamera.Get()) camera->clearFlags = oldCleanFlags;
    Form::OnClose();
    StopAllTasks();
    CancelInvoke();
}

void ResUpdateForm::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    if (args.Type != MPETypes::RES_UPDATE || hasCheckRes) return;
    hasCheckRes = true;
    StartCheckWorldDb();
}

// --- the version record ---

std::string ResUpdateForm::BuildServerResUrl() {
    AppStart* start = AppStart::Instance();
    std::string updateUrl = start ? start->mUpdateUrl : std::string();
    std::string site = start ? start->ResUpdateSite
                             : plaf::Settings::Get("ResUpdateSite", AppStart::kDefaultResUpdateSite);
    std::string folder = !updateUrl.empty() ? updateUrl : StringBuilderManager::Format("{0}/qir_hotfix/", site);
    return folder + "Android/";
}

plaf::Task ResUpdateForm::StartReqRes() {
    co_await plaf::WaitSeconds{1};
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) {
        plaf::Log::Error("ResUpdateForm: no download manager");
        co_return;
    }
    GlobalRes& record = dm->GlobalResInfo();
    record._appVersion = -1;
    record._resVersion = -1;
    DownLoadManager::SERVER_RES_URL = BuildServerResUrl();

    plaf::Log::Info("start download resversion data");
    std::shared_ptr<plaf::WebRequest> www =
        plaf::WebRequest::Get(DownLoadManager::SERVER_RES_URL + "resversion.html", kResVersionTimeout);
    plaf::WaitUntil done{[www] { return www->IsDone(); }};
    co_await done;

    if (www->IsNetworkError() || www->IsHttpError() || !www->Error().empty()) {
        plaf::Log::Error(www->Error());
        www.reset();
        StartTask(StartReqRes());
        co_return;
    }
    std::string error;
    bool parsed = record.ParseResVersion(www->Text(), error);
    www.reset();
    if (!parsed) {
        plaf::Log::Error("resversion.html: " + error);
        ShowFailurePrompt(&ResUpdateForm::RepeatReqRes);
        co_return;
    }
    if (auto& take = UpdateHooks::Get().OnSelectResConfig) take(record);
    else plaf::Log::Error("ResUpdateForm: nothing takes over the version record");
    plaf::Log::Info("download resversion data finished");
}

void ResUpdateForm::RepeatReqRes() { StartTask(StartReqRes()); }

// --- the table database ---

void ResUpdateForm::StartCheckWorldDb() {
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) return;
    const GlobalRes& record = dm->GlobalResInfo();
    int32_t v = record._worldDbVersion;
    if (v == 0 || dm->WorldDbVersion() >= v) {
        CheckRes();
        return;
    }
    plaf::Ref<ResUpdateForm> self(this);
    float size = static_cast<float>(record._worldDbSize);
    DownLoadManager::CheckWifiAndDo([self, size] {
        DownLoadManager::ShowSizeAndDo(size, [self] {
            if (ResUpdateForm* form = self.Get()) form->RepeatCheckWorldDb();
        });
    });
}

void ResUpdateForm::RepeatCheckWorldDb() { StartTask(CheckWorldDbVersion()); }

plaf::Task ResUpdateForm::CheckWorldDbVersion() {
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) co_return;
    const GlobalRes& record = dm->GlobalResInfo();
    std::optional<std::string> path = dlsupport::LocalPath(DownLoadManager::WORLD_FILE, "download");
    if (!path) co_return;
    // The body goes to its temporary file as it arrives, never past the size the record gives.
    plaf::WebRequestOptions options;
    options.timeoutSeconds = kWorldDbTimeout;
    options.bodyFile = *path + DownLoadManager::tmpBk;
    options.maxBytes = dlsupport::DownloadLimit(record._worldDbSize > 0 ? static_cast<uint64_t>(record._worldDbSize) : 0);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ec);
    plaf::RemoveLinkAt(options.bodyFile, "temporary download file");
    std::shared_ptr<plaf::WebRequest> www =
        plaf::WebRequest::Get(DownLoadManager::SERVER_RES_URL + DownLoadManager::WORLD_FILE, options);
    plaf::SetActive(subPro, false);
    plaf::SetActive(mainPro, true);
    while (!www->IsDone()) {
        if (plaf::Label* label = m_lblmainProgress.Get())
            label->SetText(StringBuilderManager::Format("{0:F1}", www->Progress() * 100.0f) + "%");
        co_await plaf::NextFrame{};
    }
    if (www->IsNetworkError() || www->IsHttpError() || !www->Error().empty()) {
        plaf::Log::Error("worlddb.bin: " + www->Error());
        dlsupport::RemoveTemp(options.bodyFile);
        ShowFailurePrompt(&ResUpdateForm::RepeatCheckWorldDb);
        co_return;
    }

    std::string md5 = dlsupport::TempFileMd5(options.bodyFile);
    www.reset();
    if (md5 == record._worldDbMd5) {
        // The file first, then the flag that names its version.
        if (!SaveDownLoadFile(DownLoadManager::WORLD_FILE, options.bodyFile)) {
            dlsupport::RemoveTemp(options.bodyFile);
            ShowFailurePrompt(&ResUpdateForm::RepeatCheckWorldDb);
            co_return;
        }
        dm->SetWorldDbVersion(record._worldDbVersion);
        SaveOrCreateRawFile();
        CheckRes();
        co_return;
    }
    plaf::Log::Warning("worlddb.bin digest " + md5 + " is not " + record._worldDbMd5);
    dlsupport::RemoveTemp(options.bodyFile);
    if (mRetryNum++ <= kWorldDbRetries) StartTask(CheckWorldDbVersion());
    else ShowFailurePrompt(&ResUpdateForm::RepeatCheckWorldDb);
}

void ResUpdateForm::ShowFailurePrompt(void (ResUpdateForm::*again)()) {
    plaf::Ref<ResUpdateForm> self(this);
    Response repeat = [self, again](MessageBox*) {
        if (ResUpdateForm* form = self.Get()) (form->*again)();
    };
    // The count-down runs out into the same action as the left button.
    auto countDown = std::make_shared<CDButtonData>(kFailurePromptCountDown, repeat);
    // The record's second button stands on the left.
    MessageManager::Instance().PopMsgBox(
        InitText(1023), InitText(1021), [](MessageBox*) { ResUpdateFormQuitGame(); }, InitText(1020), repeat, nullptr, countDown,
        true, false);
}

// --- the due step ---

void ResUpdateForm::CheckRes() {
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) return;
    dm->DoVersionCheck();
    auto closeSession = [] {
        if (GameSession* session = GameSession::Instance())
            session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    };
    switch (dm->m_nStep.load()) {
    case Step::DLS_NewVersion:
        PopUpdateNewVersion();
        return;
    case Step::DLS_Initialize:
        plaf::SetActive(subPro, false);
        plaf::SetActive(mainPro, true);
        ShowStatus(InitText(1001));
        dm->DoStep(Step::DLS_Initialize);
        return;
    case Step::DLS_EnterDown:
    case Step::DLS_DllDown: {
        Step step = dm->m_nStep.load();
        plaf::SetActive(subPro, false);
        plaf::SetActive(mainPro, true);
        ShowStatus(InitText(step == Step::DLS_EnterDown ? 1002 : 1003));
        closeSession();
        dm->DoStep(step);
        return;
    }
    default:
        ExitForm();
    }
}

void ResUpdateForm::PopUpdateNewVersion() {
    plaf::SetActive(subPro, false);
    plaf::SetActive(mainPro, false);
    AppGame* app = AppGame::Instance();
    double size = app ? app->AppFileSize / 1024.0 : 0.0;
    std::string text;
    try {
        text = StringBuilderManager::Format(InitText(1004), StringBuilderManager::Format("{0:F2}", size));
    } catch (const FormatError& e) {
        plaf::Log::Warning(std::string("text 1004: ") + e.what());
        text = InitText(1004);
    }
    for (size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 2)) text.replace(at, 2, " \n");
    plaf::Ref<ResUpdateForm> self(this);
    MessageManager::Instance().PopMsgBox(
        text, InitText(1005),
        [self](MessageBox* box) {
            if (ResUpdateForm* form = self.Get()) form->CheckNewPackage(box);
        },
        nullptr, true);
}

void ResUpdateForm::CheckNewPackage(MessageBox*) {
    if (plaf::Label* label = m_lblUpdateContent.Get()) label->GetGameObject()->SetActive(true);
    ShowStatus(InitText(1006));
    if (plaf::Slider* bar = m_MainProgressBar.Get()) bar->SetValue(0);
    if (DownLoadManager* dm = DownLoadManager::Instance()) dm->DoStep(Step::DLS_NewVersion);
}

void ResUpdateForm::RetryClick(MessageBox*) {
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) return;
    Step step = dm->m_nStep.load();
    DownLoadState state = dm->m_nState.load();
    if (step != Step::DLS_EnterDown && step != Step::DLS_Initialize && step != Step::DLS_DllDown) return;
    // The list could not be prepared: prepare it again. Files were transferring: fetch the
    // rest of the list again from its head.
    if (state == DownLoadState::DLS_S_Check) dm->DoStep(step);
    else if (state == DownLoadState::DLS_S_Doing) dm->BeginFinishDefault();
}

// --- files ---

void ResUpdateForm::SaveOrCreateRawFile() {
    DownLoadManager* dm = DownLoadManager::Instance();
    AppGame* app = AppGame::Instance();
    if (!dm || !app) return;
    RawFileFlag::WriteCurrent(dm->GetServerVersion(Step::DLS_Initialize), static_cast<int32_t>(app->ResType),
                              dm->WorldDbVersion());
}

bool ResUpdateForm::SaveDownLoadFile(const std::string& fileName, const std::string& tempFile) {
    std::optional<std::string> path = dlsupport::LocalPath(fileName, "download");
    return path && dlsupport::MoveInPlace(tempFile, *path);
}

// --- leaving ---

void ResUpdateForm::ExitForm() {
    AppGame* app = AppGame::Instance();
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!app || app->m_UpdatePlace != AppGame::UPDATEPLACE::UP_ROLE_SELECT) {
        if (main) main->PopForm();
        if (app) app->EnterLoginScene();
        return;
    }
    if (main) main->SwitchForm(main->TopForm(), "LoginForm", std::make_shared<CodeShare::FormParamter>(false));
}

void ResUpdateForm::ExitForm(bool) { ExitForm(); }

// --- template handlers ---

void ResUpdateForm::OnClickContinueDownload(MessageBox*) {
    if (DownLoadManager* dm = DownLoadManager::Instance()) dm->DoStepBeginFinished();
}

void ResUpdateForm::OnClickCancel(MessageBox*) { ResUpdateFormQuitGame(); }

void ResUpdateForm::ReStart(MessageBox*) {}

void ResUpdateForm::OnClickSilenceDownOk(MessageBox*) {
    Invoke("ExitForm", 2, [this] { ExitForm(); });
    if (DownLoadManager* dm = DownLoadManager::Instance()) {
        dm->m_bChoiceNetSilence = true;
        dm->ResumeSilenceDown();
    }
}

void ResUpdateForm::OnClickSilenceDownCancel(MessageBox*) {
    Invoke("ExitForm", 2, [this] { ExitForm(); });
    if (DownLoadManager* dm = DownLoadManager::Instance()) {
        dm->m_bChoiceNetSilence = false;
        dm->StopSilenceDown();
    }
}

void ResUpdateForm::ShowStatus(const std::string& text) {
    if (plaf::Label* label = m_lblUpdateContent.Get()) label->SetText(text);
}
