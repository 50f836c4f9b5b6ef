// The hot-fix step of the start-up: brings the code patch up to date and loads it.
//
// It reads "pachu_version.html" (version, MD5, size) from the hot-fix folder of the update
// site, compares the MD5 with the stored patch, asks the player before a download, fetches
// the patch and its detached signature, stores both once the MD5 matches and the signature
// verifies, and has the hot-fix engine load the stored patch (verified again on the bytes
// read for that load). Without a valid "PatchPublicKey" nothing is downloaded or loaded.
// When done it calls back the start-up component.
//
// The component sits on the hot-fix object of the start scene, built from the built-in
// template "HotFixObject" (hint panel with its OK button, status label).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hotfix/HotFixEngine.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Button;
class GameObject;
class Label;
}

class Pachu_Manager : public plaf::Component {
public:
    enum class HotFix_Step : int32_t { None = 0, CheckVersion = 1, DownloadNewPachu = 2, LoadPachu = 3, Finish = 4 };

    struct Pachu_Patch_Info {
        int32_t version = 0;
        int32_t size = 0;  // bytes
        std::string md5Code;
    };

    Pachu_Manager();

    // --- from the template ---
    plaf::Ref<plaf::GameObject> m_hintObj;
    plaf::Ref<plaf::Label> m_hintLabel;
    plaf::Ref<plaf::Button> m_hintBtn;
    plaf::Ref<plaf::Label> m_progressLable;

    // --- set at construction ---
    std::string m_baseHintLable_MB;
    std::string m_baseHintLable_KB;
    std::string m_baseNetworkErrorHint;
    float m_kbKey = 1024;
    float m_mbKey = 1048576;

    HotFix_Step m_curRunStep = HotFix_Step::None;
    std::function<void()> m_onFinish;
    Pachu_Patch_Info m_patchInfo;
    // Version-file attempts that ended in a network error since the last confirm of the message.
    uint32_t m_retryCheckCount = 0;
    bool needOpenPachu = true;  // nothing reads it

    static constexpr const char* patchVersionFileName = "pachu_version.html";
    static constexpr const char* kPatchFileNameSetting = "PatchFileName";
    static constexpr const char* kSignatureSuffix = ".sig";
    static constexpr double kVersionTimeoutSeconds = 10;
    static constexpr double kPatchTimeoutSeconds = 300;
    static constexpr double kSignatureTimeoutSeconds = 10;
    // Version-file network errors in a row before the message (31 attempts).
    static constexpr uint32_t kMaxCheckRetries = 30;
    // Downloads in a row whose MD5 differs before the message.
    static constexpr int kMaxMd5Mismatches = 3;
    static constexpr const char* kTemplatePath = "BuiltIn/HotFixObject";

    // Starts the run once: stores `onFinish` and runs CheckVersion; later calls do nothing.
    void StartHotFix(std::function<void()> onFinish);
    // Loads the stored patch, if there is one and its signature verifies.
    void LoadHotFixPatch();
    void RunHotFixByStep(HotFix_Step step);
    // Fetches and judges the version file; calls back with true when the patch must be downloaded.
    plaf::Task CheckIsNeedDownloadPachuFile(std::function<void(bool)> onCheckFinishCB);
    // Fetches the patch and its signature; stores both when the MD5 equals `targetMD5` and
    // the signature verifies; calls back with the outcome.
    plaf::Task DownloadPachuFile(std::string targetMD5, std::function<void(float)> onDownloadingCB,
                                 std::function<void(bool)> onDownloadFinishCB);
    void ShowHotFixStatus(const std::string& str);
    void OnDownloading(float progress);
    void ShowDownloadHint(int32_t size, std::function<void()> onConfirm);
    void ShowNetworkErrorHint(std::function<void()> onConfirm);
    void PachuFinish();
    void OnFinishDownload() {}

    // --- places ---
    // "{site}/qir_hotfix/" with the update site of the start-up component (or its setting).
    static std::string downloadResURL();
    static std::string patchResDir() { return "PACHU_Hotfix_Patch/Android/"; }
    // The patch file name of the setting, checked; nothing when missing (a note, once) or
    // unsafe (an error).
    std::optional<std::string> patchFileName();
    static std::string patchLocalPath(const std::string& fileName);

    // The version file's "version,md5,size"; nothing for fewer than three fields or a
    // version or size that is not a whole 32-bit number.
    static std::optional<Pachu_Patch_Info> ParsePatchInfo(std::string_view text);

    const HotFixEngine& Engine() const { return mEngine; }

    // --- wiring ---
    // Registers the component with the component factory (the template carries it).
    static void RegisterClass();
    // The manager on the hot-fix object, built (hidden) when there is none; null when the
    // template cannot be built (logged).
    static Pachu_Manager* HotFixObjectManager();
    // The manager on the hot-fix object when it was built; null otherwise.
    static Pachu_Manager* BuiltHotFixObjectManager();

private:
    void ShowHint(const std::string& text, std::function<void()> onConfirm);
    void SetStatusVisible(bool visible);
    // Starts a task of this component; false (logged) when the object cannot run tasks.
    bool RunTask(const char* name, plaf::Task task);

    HotFixEngine mEngine;
    bool mUnsetNameNoted = false;
};
