// The resource update window between the splash and the login window: asks the update site
// for "resversion.html", brings "worlddb.bin" up to the site's version, lets the download
// manager run the due step while it shows the progress, writes "RawFile.flag" where the
// local files change state, and leaves for the login scene.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Camera.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class DownLoadManager;
class MessageBox;

class ResUpdateForm : public CodeShare::Form {
public:
    // --- bound in the window template ---
    plaf::Ref<plaf::Label> m_lblUpdateContent;  // status text
    plaf::Ref<plaf::GameObject> mainPro;        // overall bar and its label
    plaf::Ref<plaf::Label> m_lblmainProgress;
    plaf::Ref<plaf::Slider> m_MainProgressBar;
    plaf::Ref<plaf::GameObject> subPro;         // per-file bar and its label
    plaf::Ref<plaf::Label> m_lblSubProgress;
    plaf::Ref<plaf::Slider> m_SubProgressBar;

    // --- own state ---
    plaf::Ref<plaf::Camera> oldCamera;
    plaf::CameraClearFlags oldCleanFlags = plaf::CameraClearFlags::Skybox;
    bool hasCheckRes = false;
    int32_t mRetryNum = 0;  // table database downloads rejected for their digest; never reset
    std::string context;

    void OnOpen() override;
    void OnClose() override;
    bool ForceDestory() override { return true; }
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_RES_UPDATE; }
    void OnMPEventHandler(const MPEventArgs& args) override;

    // Requests and parses "resversion.html", again every second until it arrives.
    plaf::Task StartReqRes();
    void StartCheckWorldDb();
    // One download of "worlddb.bin" (up to 21 in all while the digest does not match).
    plaf::Task CheckWorldDbVersion();
    // Starts the download step that is due.
    void CheckRes();
    void PopUpdateNewVersion();
    void CheckNewPackage(MessageBox* messageBox);
    void UpdateNativeAsset();
    void UpdateDownRes();
    void UpdateDownNewVersion();
    void UpdateDllDown();
    void RetryClick(MessageBox* messageBox);
    // "RawFile.flag" for the unpacked package copy.
    void SaveOrCreateRawFile();
    // Moves the finished download `tempFile` onto the persistent folder + `fileName` (a
    // checked relative name) in one step. A refused name, a link at `tempFile` or a failed
    // move is logged and gives false.
    static bool SaveDownLoadFile(const std::string& fileName, const std::string& tempFile);
    void ExitForm();
    void ExitForm(bool enterGame);

    // Handlers for window templates (nothing binds them).
    void OnClickContinueDownload(MessageBox* box);
    void OnClickCancel(MessageBox* box);
    void ReStart(MessageBox* box);
    void OnClickSilenceDownOk(MessageBox* box);
    void OnClickSilenceDownCancel(MessageBox* box);

    // The site's resource folder: "{site}/qir_hotfix/" (or config.ini's updateurl) + "Android/".
    static std::string BuildServerResUrl();

protected:
    void Awake() override;
    void OnFrame() override;

private:
    // The table database prompt 1023: the left button (1020, with a 5 s count-down) runs
    // `again`, the right one (1021) quits.
    void ShowFailurePrompt(void (ResUpdateForm::*again)());
    void RepeatReqRes();
    void RepeatCheckWorldDb();
    void ShowStatus(const std::string& text);
    // Overall bar and label from the bytes done of the step (items 1 to 3 of the display).
    void ShowOverallProgress(DownLoadManager& dm);
    // The flag at the end of the foreground download, with the stamp of the remaining files.
    void WriteEndFlag(DownLoadManager& dm, int32_t stamp);
};
