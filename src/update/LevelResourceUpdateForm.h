// The window that brings a client holding the reduced resource set (LV20) up to the full
// set: on confirm it closes the game connection, compares the local "version.txt" with the
// site's, downloads every missing or changed file into the data folder one after the other
// with a progress text, records each stored file in the local "version.txt" at once,
// writes "RawFile.flag" and returns to the login window.
//
// The site's list is read as it is published: five-field lines (as the download manager
// reads them) and three-field lines, taking name, MD5 and size. The local list is written
// in the five fields the download manager reads (a three-field line gets step and order 0),
// so both windows keep reading it. A non-empty MD5 is checked ignoring case; a file that
// does not match counts as a failed attempt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "resources/VersionList.h"
#include "ui/Form.h"
#include "ui/UIItemGrid.h"

namespace plaf { class WebRequest; }

class LevelResourceUpdateForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class CheckStep : int32_t {
        ENativeVersion = 0,
        EDownVersion = 1,
        EDownRes = 2,
        EDownFinished = 3,
        ELoadAudio = 4,
        ELoadAudioFinished = 5,
        ECheckNone = 6
    };
    // Name, MD5 and size of a list line; step and order are the site's (0 for a three-field
    // line) and are written back into the local list.
    using FileHeadInfo = ::FileHeadInfo;
    // Receives the finished download.
    using HandleFinishDownload = std::function<void(const std::shared_ptr<plaf::WebRequest>&)>;

    static inline const std::string VERSION_FILE = "version.txt";
    static constexpr int32_t kAttempts = 5;
    static constexpr float kRetryPause = 1;
    static constexpr int kRewardCells = 8;

    // --- from the template ---
    plaf::Ref<CodeShare::UIItemGrid> GridRward;
    plaf::Ref<plaf::Label> m_loadingtext;
    plaf::Ref<plaf::Button> m_confirm;
    bool m_ParentIsRoleSelect = true;

    // --- the check ---
    FileHeadInfoMap LocalResVersion;
    FileHeadInfoMap ServerResVersion;
    std::vector<FileHeadInfo> NeedDownFiles;  // front: the file being downloaded
    int32_t m_AllNeedDownFiles = 0;
    float _sumCount = 0;           // KB of the files to download
    float _hasDownloadCount = 0;   // bytes stored in this check
    CheckStep m_CheckStep = CheckStep::ECheckNone;
    std::string serverResUrl;
    std::shared_ptr<plaf::WebRequest> _www;

    // The last window created, or null once it is destroyed.
    static LevelResourceUpdateForm* Instance();

    void OnReset() override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE; }

    void OnClickConfirm();
    void OnClickClose();
    // The template's buttons: "OnClickConfirm" and "OnClickClose".
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void StartCheckRes();
    // One fetch into memory: up to 5 attempts 1 s apart. Hands the download to `finishFun`
    // when it succeeded, or at once whatever the outcome without `isNeedRec`. A non-empty
    // `hash` is the MD5 the body must have (either case).
    plaf::Task DownLoad(std::string url, bool isNeedRec, HandleFinishDownload finishFun, std::string hash = {});
    // Adds one record per line of three or five fields (the first three are name, MD5 and
    // size); a name already in `dict` keeps its first line.
    static void ParseVersionFile(std::string_view content, FileHeadInfoMap& dict);
    void CompareVersion();
    void DownLoadRes();
    // Stores a downloaded file and records it; false (logged) when it could not be stored.
    bool ReplaceLocalRes(const std::string& fileName, const std::vector<uint8_t>& data);
    bool ReplaceLocalVersionFile(const FileHeadInfo& fileHeadInfo);
    void GotoLogin();

    // Text 40000044 filled with done, total (KB, floats) and the percent with two decimals.
    static std::string ProgressText(const std::string& format, float doneKb, float sumKb);

    // The window's component class and its kind by name.
    static void RegisterClass();
    static void UnregisterClass();

protected:
    void Awake() override;
    void OnFrame() override;

private:
    void SetLoadingText(const std::string& text);
    void ShowFinishedAndLeave();
};
