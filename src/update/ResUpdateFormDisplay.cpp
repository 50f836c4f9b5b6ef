// ResUpdateForm: the per-frame step and the display of each download step.
#include <algorithm>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "update/DownLoadManager.h"
#include "update/RawFileFlag.h"
#include "update/ResUpdateForm.h"

using Step = DownLoadStep;
using State = DownLoadState;

namespace {

using plaf::SetActive;
using plaf::SetText;

constexpr float kKilobyte = 1024.0f;
constexpr float kMegabyte = 1048576.0f;
constexpr float kExitDelay = 2;

std::string ResUpdateFormDisplayInitText(uint32_t id) { return DataManager::Instance().GetInitText(id); }

std::string OneDecimal(float value) { return StringBuilderManager::Format("{0:F1}", value); }

// A size in the progress texts: megabytes with one decimal and "M", below 0.1 MB kilobytes
// with one decimal and "K" (a few kilobytes would otherwise read "0.0M").
std::string SizeText(float bytes) {
    // The switch lies at 104857.6 bytes: 51200 bytes read "50.0K", 1572864 bytes read "1.5M".
    if (bytes < 0.1f * kMegabyte) return OneDecimal(bytes / kKilobyte) + "K";
    return OneDecimal(bytes / kMegabyte) + "M";
}

void SetValue(const plaf::Ref<plaf::Slider>& bar, float value) {
    if (plaf::Slider* b = bar.Get()) b->SetValue(value);
}

// A total of zero gives an empty bar instead of a division by zero.
float Fraction(float part, float total) { return total == 0 ? 0.0f : part / total; }

// Whether the progress texts are shown afresh: while the current file moves, and after a
// failed try, so that a file that failed is not left showing as done.
bool ProgressChanged(const DownLoadManager& dm) {
    return dm.CurDownFileProgress() > 0 || dm.bDownLoadError != DownLoadErrorType::DLET_None;
}

} // namespace

// The retry prompt goes first and uses up its frame, so no step display runs over it. Otherwise
// the manager's current step picks the one method that draws this frame. Steps without a case,
// such as Silence and Finished, leave the window as it is.
void ResUpdateForm::OnFrame() {
    Form::OnFrame();
    DownLoadManager* dm = DownLoadManager::Instance();
    if (!dm) return;
    if (dm->m_bNeedRetry) {
        // The box's button may be pressed after the window is gone, so the callback holds a Ref
        // and looks the form up again instead of capturing this.
        plaf::Ref<ResUpdateForm> self(this);
        // Text 1010 is for a file whose digest did not match, 1012 for every other error.
        uint32_t text = dm->bDownLoadError == DownLoadErrorType::DLET_MD5CheckError ? 1010 : 1012;
        MessageManager::Instance().PopMsgBox(
            ResUpdateFormDisplayInitText(text), ResUpdateFormDisplayInitText(1011),
            [self](MessageBox* box) {
                if (ResUpdateForm* form = self.Get()) form->RetryClick(box);
            },
            nullptr, true);
        // Cleared as soon as the prompt is up; left set, it would open another box on the next
        // frame.
        dm->m_bNeedRetry = false;
        return;
    }
    switch (dm->m_nStep.load()) {
    case Step::DLS_Initialize: UpdateNativeAsset(); break;
    case Step::DLS_EnterDown: UpdateDownRes(); break;
    case Step::DLS_NewVersion: UpdateDownNewVersion(); break;
    case Step::DLS_DllDown: UpdateDllDown(); break;
    default: break;
    }
}

// Drives the Initialize step: while it is Doing only the bar's value moves and both bar groups
// stay hidden; once Finished it goes on to the resource download or, if none is due, leaves the
// window.
void ResUpdateForm::UpdateNativeAsset() {
    DownLoadManager& dm = *DownLoadManager::Instance();
    AppGame* app = AppGame::Instance();
    State state = dm.m_nState.load();
    if (state == State::DLS_S_Finished) {
        SaveOrCreateRawFile();
        auto* main = CodeShare::UIMainLayer::Instance();
        // While this dialog is open the state stays Finished, so the whole branch, with
        // SaveOrCreateRawFile, runs again each frame until it closes. Versions and steps must not
        // move on before that.
        if (app && app->_ShowCutSceneAtBegin && main && main->IsFormActive(CodeShare::FormType::FORM_TYPE_TASK_DIALOG2))
            return;
        dm.SetClientVersion(Step::DLS_Initialize, dm.GetServerVersion(Step::DLS_Initialize));
        if (app) app->m_ClientResType = app->ResType;
        if (dm.IsShouldUpdate(Step::DLS_EnterDown)) dm.DoStep(Step::DLS_EnterDown);
        else ExitForm();
    } else if (state == State::DLS_S_Doing) {
        SetValue(m_MainProgressBar, Fraction(dm.m_fCurSizeCount, dm.m_fTotalSizeCount));
        SetText(m_lblmainProgress, "");
        SetActive(subPro, false);
        SetActive(mainPro, false);
    }
}

// The done bytes are held between 0 and the total, so the bar cannot pass its end. The inner max
// keeps the upper bound from falling below the lower one, which std::clamp does not allow. With 3
// MB done of 12 MB the bar is 0.25 and the label reads "25.0%  3.0M/12.0M".
void ResUpdateForm::ShowOverallProgress(DownLoadManager& dm) {
    float total = dm.m_fTotalSizeCount;
    float done = std::clamp(dm.CurDownTotalSize(), 0.0f, std::max(total, 0.0f));
    float bar = Fraction(done, total);
    SetValue(m_MainProgressBar, bar);
    SetText(m_lblmainProgress, OneDecimal(bar * 100) + "%  " + SizeText(done) + "/" + SizeText(total));
}

// Draws the EnterDown step by its state: Check shows the status text alone, Pop asks the player
// once, Doing shows the overall progress, and Finished picks the next step and writes the flag.
// Pop_Wait has no case, so the window rests while the prompts are open.
void ResUpdateForm::UpdateDownRes() {
    DownLoadManager& dm = *DownLoadManager::Instance();
    bool hasError = dm.bDownLoadError != DownLoadErrorType::DLET_None;
    switch (dm.m_nState.load()) {
    case State::DLS_S_Check:
        SetActive(subPro, false);
        SetActive(mainPro, false);
        context = ResUpdateFormDisplayInitText(1002);
        ShowStatus(hasError ? dm.m_strConnectionError : context);
        break;
    case State::DLS_S_Pop: {
        SetValue(m_MainProgressBar, 0);
        SetValue(m_SubProgressBar, 0);
        SetActive(subPro, false);
        SetActive(mainPro, false);
        // Set before the prompts are requested: the next frame then finds Pop_Wait and does not
        // ask again, and a state set by a callback that runs at once is not overwritten.
        dm.m_nState = State::DLS_S_Pop_Wait;
        float total = dm.m_fTotalSizeCount;
        // Two prompts in a chain: the size prompt is requested only from the Wi-Fi check's
        // callback, and the download begins only from the size prompt's. The total is captured by
        // value because this function may have returned by then, and the manager is looked up
        // again because it may be gone.
        DownLoadManager::CheckWifiAndDo([total] {
            DownLoadManager::ShowSizeAndDo(total, [] {
                if (DownLoadManager* m = DownLoadManager::Instance()) m->DoStepBeginFinished();
            });
        });
        break;
    }
    case State::DLS_S_Doing: {
        SetActive(subPro, false);
        SetActive(mainPro, true);
        std::string status = hasError ? dm.m_strConnectionError : ResUpdateFormDisplayInitText(1003);
        // The count is added from the second archive on; for 2 of 5 the status gets text 6358
        // followed by "2/5)".
        if (dm.m_nUnZipCurNum >= 2)
            status += DataManager::GetText4UI(6358u) + std::to_string(dm.m_nUnZipCurNum) + "/" +
                      std::to_string(dm.m_nUnZipTotalCount) + ")";
        ShowStatus(status);
        if (ProgressChanged(dm)) {
            ShowOverallProgress(dm);
            float fileSize = dm.CurDownFileTotalSize();
            float progress = dm.CurDownFileProgress();
            SetValue(m_SubProgressBar, progress);
            // A 4 MB file at progress 0.5 reads "2.0M/4.0M", then the file name.
            SetText(m_lblSubProgress, SizeText(fileSize * progress) + "/" + SizeText(fileSize) + "   " + dm.GetCurFileName());
        }
        break;
    }
    case State::DLS_S_Finished: {
        context = ResUpdateFormDisplayInitText(1014);
        SetActive(m_lblUpdateContent, true);
        ShowStatus(context);
        SetActive(m_MainProgressBar, false);
        SetActive(m_lblmainProgress, false);
        bool backgroundLeft = dm.HasNeedDownLoadFile(Step::DLS_Silence, -1);
        // The server's version is recorded only when no background file is left. With client
        // version 5 and server version 8 the stamp is 5 while files remain, otherwise 8. It is
        // worked out before the DoStep calls below move the manager on.
        int32_t stamp = backgroundLeft ? dm.GetClientVersion(Step::DLS_EnterDown)
                                       : dm.GetServerVersion(Step::DLS_EnterDown);
        if (dm.IsShouldUpdate(Step::DLS_DllDown)) {
            dm.DoStep(Step::DLS_DllDown);
        } else {
            // A forced download ends here, so its flag, level and file list are reset before the
            // manager enters the next step.
            if (dm.m_bForceDownLoad) {
                dm.m_bForceDownLoad = false;
                dm.m_nCurForceDownLoadLevel = 0;
                dm.m_SilenceDownLoad.clear();
            }
            if (backgroundLeft) {
                dm.DoStep(Step::DLS_Silence);
                // Without Wi-Fi the background step is still entered, but its download is stopped
                // and the network choice is set back to false.
                if (AppGame::NetWorkWifi) {
                    dm.ResumeSilenceDown();
                } else {
                    dm.m_bChoiceNetSilence = false;
                    dm.StopSilenceDown();
                }
            } else {
                dm.DoStep(Step::DLS_Finished);
            }
            // The delay keeps the finished text on screen for a moment. Only this branch schedules
            // the exit; when a module download is due the window stays open for it.
            Invoke("ExitForm", kExitDelay, [this] { ExitForm(); });
        }
        WriteEndFlag(dm, stamp);
        break;
    }
    default: break;
    }
}

// The resource type in memory is set to the downloaded type first, so that it agrees with the type
// written to the flag. Without an AppGame neither is changed.
void ResUpdateForm::WriteEndFlag(DownLoadManager& dm, int32_t stamp) {
    AppGame* app = AppGame::Instance();
    if (!app) return;
    app->m_ClientResType = app->m_DownType;
    RawFileFlag::WriteCurrent(stamp, static_cast<int32_t>(app->m_DownType), dm.WorldDbVersion());
}

// States other than Doing and Finished leave the display untouched. Finished only changes the
// status text and keeps the bar at its last value.
void ResUpdateForm::UpdateDownNewVersion() {
    DownLoadManager& dm = *DownLoadManager::Instance();
    State state = dm.m_nState.load();
    if (state != State::DLS_S_Finished && state != State::DLS_S_Doing) return;
    SetActive(subPro, false);
    SetActive(mainPro, true);
    SetActive(m_lblmainProgress, true);
    if (state == State::DLS_S_Finished) {
        ShowStatus(ResUpdateFormDisplayInitText(1007));
        return;
    }
    float bar = dm.m_fProgress;
    SetValue(m_MainProgressBar, bar);
    // The cast cuts off the fraction: 0.567 shows as "56%", and "100%" appears only at a full bar.
    SetText(m_lblmainProgress, std::to_string(static_cast<int>(bar * 100)) + "%");
}

// The module download shows just the overall bar, and only while it is Doing.
void ResUpdateForm::UpdateDllDown() {
    DownLoadManager& dm = *DownLoadManager::Instance();
    if (dm.m_nState.load() != State::DLS_S_Doing) return;
    SetActive(subPro, false);
    SetActive(mainPro, true);
    if (ProgressChanged(dm)) ShowOverallProgress(dm);
}
