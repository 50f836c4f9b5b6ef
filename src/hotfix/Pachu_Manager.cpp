/*
 * Drives the hot fix as a chain of steps: RunHotFixByStep starts a step, and that step's callback
 * or its end calls it again with the next one, up to Finish. The version check fills m_patchInfo,
 * which the download question and the download itself then read. A step that cannot run or fails
 * to get a patch still leads on to the load, so the chain does not depend on the network. The load
 * hands bytes to the engine only after their signature has verified. The hint panel and the status
 * label take turns on the screen.
 */
#include "hotfix/Pachu_Manager.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "app/AppStart.h"
#include "app/StringBuilderManager.h"
#include "app/TextFields.h"
#include "hotfix/CanAddPachuManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "resources/ResourcePath.h"
#include "platform/AtomicFile.h"
#include "update/PatchSignature.h"
#include "resources/SafeRelativePath.h"

namespace {

// A whole decimal 32-bit number (an optional sign, blanks around it allowed).
std::optional<int32_t> ParseInt32(std::string_view text) {
    // Blanks and a plus sign are removed by hand because from_chars accepts neither.
    text = TrimText(text, " \t\r\n");
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, "12a" stops at the "a" and gives nothing, and
    // 99999999999 fails as out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string TwoDecimals(float value) { return StringBuilderManager::FormatValue(FormatArg(value), "f2"); }

} // namespace

// The first two texts announce an update of {0} MB or KB and ask for OK to go ahead;
// ShowDownloadHint fills in the number. The third says that the update failed and that OK tries
// again.
Pachu_Manager::Pachu_Manager()
    : m_baseHintLable_MB("Đã có gói cập nhật mới {0}MB，Chọn OK để tiến hành cập nhật"),
      m_baseHintLable_KB("Đã có gói cập nhật mới {0}KB，Chọn OK để tiến hành cập nhật"),
      m_baseNetworkErrorHint("Cập nhật thất bại， Bấm OK để thử lại") {}

void Pachu_Manager::StartHotFix(std::function<void()> onFinish) {
    // The step does not go back to None after the first call, so a second call can neither replace
    // the stored callback nor start a second chain.
    if (m_curRunStep != HotFix_Step::None) return;
    m_onFinish = std::move(onFinish);
    RunHotFixByStep(HotFix_Step::CheckVersion);
}

void Pachu_Manager::RunHotFixByStep(HotFix_Step step) {
    m_curRunStep = step;
    switch (step) {
    case HotFix_Step::CheckVersion: {
        ShowHotFixStatus("CheckVersion");
        bool started = RunTask("CheckIsNeedDownloadPachuFile", CheckIsNeedDownloadPachuFile([this](bool needDownload) {
            if (!needDownload) {
                RunHotFixByStep(HotFix_Step::LoadPachu);
                return;
            }
            // Both m_patchInfo.size here and m_patchInfo.md5Code in the next step come from the
            // version check, so it must have stored them before it calls back with true.
            ShowDownloadHint(m_patchInfo.size, [this] { RunHotFixByStep(HotFix_Step::DownloadNewPachu); });
        }));
        // A task that did not start will not call back, so the chain is moved on from here.
        if (!started) RunHotFixByStep(HotFix_Step::LoadPachu);
        break;
    }
    case HotFix_Step::DownloadNewPachu: {
        ShowHotFixStatus("Start Download");
        // The outcome passed to the last callback is ignored: after a failed download the load
        // still runs with whatever patch is stored.
        bool started = RunTask("DownloadPachuFile",
                               DownloadPachuFile(
                                   m_patchInfo.md5Code, [this](float progress) { OnDownloading(progress); },
                                   [this](bool) { RunHotFixByStep(HotFix_Step::LoadPachu); }));
        if (!started) RunHotFixByStep(HotFix_Step::LoadPachu);
        break;
    }
    case HotFix_Step::LoadPachu:
        ShowHotFixStatus("Start Load");
        // This reports problems only to the log, so Finish follows whether or not a patch was
        // loaded.
        LoadHotFixPatch();
        RunHotFixByStep(HotFix_Step::Finish);
        break;
    case HotFix_Step::Finish:
        ShowHotFixStatus("Finish");
        PachuFinish();
        break;
    default: break;
    }
}

bool Pachu_Manager::RunTask(const char* name, plaf::Task task) {
    // StartTask gives 0 when the task was not started.
    if (StartTask(name, std::move(task)) != 0) return true;
    plaf::Log::Error(std::string("Hot fix: the hot-fix object is inactive, ") + name + " cannot run");
    return false;
}

void Pachu_Manager::LoadHotFixPatch() {
    auto name = patchFileName();
    if (!name) return;
    std::string path = patchLocalPath(*name);
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as no file.
    bool exists = std::filesystem::is_regular_file(path, ec);
    plaf::Log::Info(path + " | " + (exists ? "True" : "False"));
    if (!exists) return;
    ShowHotFixStatus("Loading");

    // It returns void, so "return refuse(...)" logs the reason and leaves the method in one
    // statement.
    auto refuse = [&](const std::string& why) { plaf::Log::Error("Hot fix patch not loaded: " + why); };
    auto key = PatchSignature::KeyFromSettings();
    if (!key) return refuse(std::string("no valid ") + PatchSignature::kKeySetting);
    // One read of each file: the bytes checked here are the bytes the engine loads.
    std::string error;
    auto patch = plaf::ReadWholeFile(path, error);
    if (!patch) return refuse(error);
    auto signature = plaf::ReadWholeFile(path + kSignatureSuffix, error);
    if (!signature) return refuse(error);
    // This must stay ahead of mEngine.Load, which gets the same buffer that was verified and not a
    // second read of the file.
    if (!PatchSignature::Verify(*patch, *signature, *key)) return refuse("the signature does not verify: " + path);

    HotFixEngine::LoadResult result = mEngine.Load(*patch, *name);
    if (!result.loaded) return refuse(result.error);
    // A patch the engine already holds also counts as loaded; only the log text differs.
    plaf::Log::Info((result.alreadyLoaded ? "Hot fix patch already in force: " : "Hot fix patch loaded: ") + path);
}

void Pachu_Manager::ShowHotFixStatus(const std::string& str) {
    plaf::Log::Info("Hot Fix Status : " + str);
    SetStatusVisible(true);
    if (plaf::Label* label = m_progressLable.Get()) label->SetText(str);
}

void Pachu_Manager::OnDownloading(float progress) {
    // The progress is a fraction: 0.5 is shown as 50.00%.
    ShowHotFixStatus("Downloaing : " + TwoDecimals(progress * 100) + "%");
}

void Pachu_Manager::ShowDownloadHint(int32_t size, std::function<void()> onConfirm) {
    // Sizes below m_mbKey are given in KB: 524288 bytes become 512.00 KB, while 1572864 bytes
    // become 1.50 MB.
    bool inKb = m_mbKey > static_cast<float>(size);
    std::string amount = TwoDecimals(static_cast<float>(size) / (inKb ? m_kbKey : m_mbKey));
    ShowHint(StringBuilderManager::Format(inKb ? m_baseHintLable_KB : m_baseHintLable_MB, amount), std::move(onConfirm));
}

void Pachu_Manager::ShowNetworkErrorHint(std::function<void()> onConfirm) {
    ShowHint(m_baseNetworkErrorHint, std::move(onConfirm));
}

void Pachu_Manager::ShowHint(const std::string& text, std::function<void()> onConfirm) {
    plaf::GameObject* panel = m_hintObj.Get();
    plaf::Button* button = m_hintBtn.Get();
    if (!panel || !button) {
        plaf::Log::Error("Hot fix: the hint panel is missing; cannot ask: " + text);
        return;
    }
    if (plaf::Label* label = m_hintLabel.Get()) label->SetText(text);
    // The click handler holds a Ref instead of a bare pointer, so a click after the manager is
    // gone does nothing.
    plaf::Ref<Pachu_Manager> self = this;
    // Handlers of an earlier hint are dropped first; otherwise one click would also run the old
    // confirm.
    button->onClick.clear();
    button->onClick.push_back([self, onConfirm = std::move(onConfirm)] {
        if (!self) return;
        if (onConfirm) onConfirm();
        // The manager is looked up again because onConfirm may have destroyed it.
        if (Pachu_Manager* manager = self.Get()) {
            if (plaf::GameObject* hint = manager->m_hintObj.Get()) hint->SetActive(false);
            manager->SetStatusVisible(true);
        }
    });
    SetStatusVisible(false);
    panel->SetActive(true);
}

void Pachu_Manager::SetStatusVisible(bool visible) {
    plaf::Label* label = m_progressLable.Get();
    // SetActive is called only on a real change, since every status text and progress report
    // passes through here.
    if (label && label->GetGameObject()->ActiveSelf() != visible) label->GetGameObject()->SetActive(visible);
}

void Pachu_Manager::PachuFinish() {
    SetStatusVisible(false);
    // The patch in force registers its classes now, before any window needs them.
    Pachu::Extender::CanAddPachuManager::Instance();
    // A copy is called, so the running function stays alive even if it replaces m_onFinish or
    // destroys this manager.
    if (auto onFinish = m_onFinish) onFinish();
}

std::string Pachu_Manager::downloadResURL() {
    const AppStart* start = AppStart::Instance();
    // The running start-up component has priority; the setting, with its built-in default, serves
    // when there is no such component.
    std::string site = start ? start->ResUpdateSite : plaf::Settings::Get("ResUpdateSite", AppStart::kDefaultResUpdateSite);
    return StringBuilderManager::Format("{0}/qir_hotfix/", site);
}

std::optional<std::string> Pachu_Manager::patchFileName() {
    std::string name = plaf::Settings::Get(kPatchFileNameSetting);
    if (name.empty()) {
        // The setting is optional: a client without patches leaves it unset.
        if (!mUnsetNameNoted)
            plaf::Log::Info(std::string("Hot fix: the setting ") + kPatchFileNameSetting +
                            " is not set; no patch is fetched or loaded");
        mUnsetNameNoted = true;
        return std::nullopt;
    }
    // The name becomes part of a local path, so callers get only the form that passed this check,
    // or nothing.
    auto safe = SafeRelativePath(name);
    if (!safe)
        plaf::Log::Error(std::string("Hot fix: the setting ") + kPatchFileNameSetting + " is not a safe file name: " +
                         name + "; no patch is fetched or loaded");
    return safe;
}

std::string Pachu_Manager::patchLocalPath(const std::string& fileName) { return ResourcePath::GetAppRunPath(fileName); }

// Splits at each comma, then converts. "12,abc,2048" gives version 12, MD5 "abc" and size 2048.
std::optional<Pachu_Manager::Pachu_Patch_Info> Pachu_Manager::ParsePatchInfo(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // The last field runs to the end of the text and is stored before the loop ends, so a text
        // without commas yields one field and a trailing comma yields an empty one.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Fields after the third are ignored.
    if (fields.size() < 3) return std::nullopt;
    auto version = ParseInt32(fields[0]);
    auto size = ParseInt32(fields[2]);
    if (!version || !size) return std::nullopt;
    // The struct's order is version, size, MD5, unlike the text's order, so fields[1] comes last.
    // The MD5 is taken as it stands, blanks included.
    return Pachu_Patch_Info{*version, *size, std::string(fields[1])};
}
