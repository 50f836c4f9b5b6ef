#include "hotfix/HotFixFlowSupport.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppModule.h"
#include "app/StartUpHooks.h"
#include "hotfix/HotfixModule.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "resources/ResourcePath.h"
#include "ui/UiClasses.h"

namespace fs = std::filesystem;

namespace hftest {

void HotFixFlowTest::SetUpTestSuite() { ca = new peertest::TestCa(); }

void HotFixFlowTest::TearDownTestSuite() {
    delete ca;
    ca = nullptr;
}

HotFixFlowTest::HotFixFlowTest() {
    static std::atomic<int> counter{0};
    dir = (fs::temp_directory_path() / ("hftest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
              .string();
    fs::remove_all(dir);
    dataDir = dir + "/data";
    siteRoot = dir + "/site";
    fs::create_directories(dataDir);
    fs::create_directories(SiteFolder());
    plaf::Storage::SetPersistentDataPath(dataDir);
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    fs::create_directories(ResourcePath::PersistentPath());

    plaf::Settings::Clear();
    plaf::Settings::Set("PatchFileName", kPatchName);
    plaf::Settings::Set("PatchPublicKey", key.PublicHex());
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    AppModule::Uninstall();
    CodeShare::RegisterUiClasses();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    bus = std::make_unique<MPEventManager>();
    driver = std::make_unique<plaf::FrameDriver>();
    HotfixModule::Install();
    manager = Pachu_Manager::HotFixObjectManager();
}

HotFixFlowTest::~HotFixFlowTest() {
    driver.reset();
    bus.reset();
    peer.reset();
    HotfixModule::Uninstall();
    AppModule::Uninstall();
    plaf::Settings::Clear();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void HotFixFlowTest::StartSite(bool trustedCertificate) {
    peertest::UpdateSitePeer::Options options;
    options.https = true;
    options.certFile = trustedCertificate ? ca->ServerCert() : ca->OtherServerCert();
    options.keyFile = trustedCertificate ? ca->ServerKey() : ca->OtherServerKey();
    peer = std::make_unique<peertest::UpdateSitePeer>(siteRoot, options);
    plaf::Settings::Set("ResUpdateSite", peer->BaseUrl());
}

void HotFixFlowTest::Publish(const Bytes& patch, std::optional<int64_t> sizeField, std::optional<Bytes> signature) {
    WriteBytes(SiteFolder() + kPatchName, patch);
    Bytes sig = signature ? *signature : key.Sign(patch);
    WriteBytes(SiteFolder() + kPatchName + ".sig", sig);
    int64_t size = sizeField ? *sizeField : static_cast<int64_t>(patch.size());
    PublishVersionText("1," + Md5Hex(patch) + "," + std::to_string(size));
}

void HotFixFlowTest::PublishVersionText(const std::string& text) {
    WriteBytes(SiteFolder() + Pachu_Manager::patchVersionFileName, Bytes(text.begin(), text.end()));
}

std::string HotFixFlowTest::StoredPath() const { return ResourcePath::GetAppRunPath(kPatchName); }

void HotFixFlowTest::Store(const Bytes& patch, std::optional<Bytes> signature) {
    WriteBytes(StoredPath(), patch);
    WriteBytes(StoredPath() + ".sig", signature ? *signature : key.Sign(patch));
}

void HotFixFlowTest::RunStartUp() {
    auto& slots = StartUpHooks::Get();
    slots.ShowHotFixObject(true);
    slots.LoadHotFixPatch();
    slots.StartHotFix([this] {
        ++finished;
        StartUpHooks::Get().ShowHotFixObject(false);
    });
}

bool HotFixFlowTest::StepUntil(const std::function<bool()>& done) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver->Step(1.0 / 30);
    }
    return true;
}

bool HotFixFlowTest::HintShown() const {
    plaf::GameObject* hint = manager->m_hintObj.Get();
    return hint && hint->ActiveInHierarchy();
}

std::string HotFixFlowTest::HintText() const {
    plaf::Label* label = manager->m_hintLabel.Get();
    return label ? label->Text() : "";
}

void HotFixFlowTest::ClickOk() { plaf::UiInput::Click(manager->m_hintBtn.Get()->GetGameObject()); }

std::vector<std::string> HotFixFlowTest::Statuses() const {
    const std::string prefix = "Hot Fix Status : ";
    std::vector<std::string> out;
    for (const auto& e : log.Entries())
        if (e.level == plaf::LogLevel::Info && e.text.rfind(prefix, 0) == 0) out.push_back(e.text.substr(prefix.size()));
    return out;
}

} // namespace hftest
