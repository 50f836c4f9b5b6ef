#include <cctype>
#include <filesystem>
#include <ostream>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "hotfix/HotFixFlowSupport.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/ui/Widget.h"

using namespace hftest;
using Step = Pachu_Manager::HotFix_Step;

namespace {

const char* kKbPrompt = "Đã có gói cập nhật mới {0}KB，Chọn OK để tiến hành cập nhật";
const char* kMbPrompt = "Đã có gói cập nhật mới {0}MB，Chọn OK để tiến hành cập nhật";
const char* kNetworkPrompt = "Cập nhật thất bại， Bấm OK để thử lại";

std::string Filled(std::string prompt, const std::string& amount) {
    return prompt.replace(prompt.find("{0}"), 3, amount);
}

TEST(PachuPatchInfo, VersionFileFields) {
    struct Case {
        const char* text;
        bool valid;
        int32_t version, size;
        const char* md5;
    } cases[] = {
        {"3,0123456789abcdef0123456789abcdef,512", true, 3, 512, "0123456789abcdef0123456789abcdef"},
        {"0,,0", true, 0, 0, ""},
        {"1,ABCDEF,7\r\n", true, 1, 7, "ABCDEF"},  // the MD5 is kept as written
        {" 2 ,abc, 40 ", true, 2, 40, "abc"},
        {"1,abc,5,extra", true, 1, 5, "abc"},
        {"2147483647,abc,-1", true, 2147483647, -1, "abc"},
        {"", false, 0, 0, ""},
        {"1,abc", false, 0, 0, ""},
        {"one,abc,5", false, 0, 0, ""},
        {"1,abc,5KB", false, 0, 0, ""},
        {"1,abc,", false, 0, 0, ""},
        {"2147483648,abc,1", false, 0, 0, ""},
        {"1.5,abc,1", false, 0, 0, ""},
        {"<html>503</html>", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto info = Pachu_Manager::ParsePatchInfo(c.text);
        ASSERT_EQ(info.has_value(), c.valid);
        if (!info) continue;
        EXPECT_EQ(info->version, c.version);
        EXPECT_EQ(info->size, c.size);
        EXPECT_EQ(info->md5Code, c.md5);
    }
}

class PachuManagerUi : public HotFixFlowTest {};

TEST_F(PachuManagerUi, TemplateAndTexts) {
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf());  // built hidden
    EXPECT_TRUE(manager->m_hintObj && manager->m_hintLabel && manager->m_hintBtn && manager->m_progressLable);
    EXPECT_EQ(manager->m_baseHintLable_KB, kKbPrompt);
    EXPECT_EQ(manager->m_baseHintLable_MB, kMbPrompt);
    EXPECT_EQ(manager->m_baseNetworkErrorHint, kNetworkPrompt);
    EXPECT_EQ(manager->m_curRunStep, Step::None);
    EXPECT_EQ(std::string(Pachu_Manager::downloadResURL()), "https://update.example.com/qir_hotfix/");
    plaf::Settings::Set("ResUpdateSite", "https://site.test:8443");
    EXPECT_EQ(Pachu_Manager::downloadResURL() + Pachu_Manager::patchResDir(),
              "https://site.test:8443/qir_hotfix/PACHU_Hotfix_Patch/Android/");
}

TEST_F(PachuManagerUi, DownloadQuestionShowsTheSize) {
    manager->GetGameObject()->SetActive(true);
    struct Case {
        int32_t size;
        std::string text;
    } cases[] = {
        {512, Filled(kKbPrompt, "0.50")},
        {0, Filled(kKbPrompt, "0.00")},
        {1048575, Filled(kKbPrompt, "1024.00")},
        {1048576, Filled(kMbPrompt, "1.00")},
        {5 * 1048576 + 1048576 / 4, Filled(kMbPrompt, "5.25")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        int confirmed = 0;
        manager->ShowHotFixStatus("CheckVersion");
        manager->ShowDownloadHint(c.size, [&] { ++confirmed; });
        EXPECT_TRUE(HintShown());
        EXPECT_EQ(HintText(), c.text);
        EXPECT_FALSE(manager->m_progressLable.Get()->GetGameObject()->ActiveSelf());
        ClickOk();
        EXPECT_EQ(confirmed, 1);
        EXPECT_FALSE(HintShown());
        EXPECT_TRUE(manager->m_progressLable.Get()->GetGameObject()->ActiveSelf());
    }
}

TEST_F(PachuManagerUi, StatusAndProgressTexts) {
    manager->GetGameObject()->SetActive(true);
    manager->OnDownloading(0.5f);
    EXPECT_EQ(manager->m_progressLable.Get()->Text(), "Downloaing : 50.00%");
    manager->OnDownloading(0.12345f);
    EXPECT_EQ(manager->m_progressLable.Get()->Text(), "Downloaing : 12.35%");
    manager->ShowNetworkErrorHint([] {});
    EXPECT_EQ(HintText(), kNetworkPrompt);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"Downloaing : 50.00%", "Downloaing : 12.35%"}));
}

// Runs in which nothing is downloaded: the stored patch is loaded before the check and
// again in LoadPachu (its entry point runs once), and the patch is never requested.
struct NoDownloadCase {
    const char* name;
    const char* versionFile;  // null: none on the site (404); "@A": announces the stored patch A
    const char* logged;       // a line the case logs, or ""
};

void PrintTo(const NoDownloadCase& c, std::ostream* os) { *os << c.name; }

class NoDownloadRun : public HotFixFlowTest, public ::testing::WithParamInterface<NoDownloadCase> {};

TEST_P(NoDownloadRun, LoadsTheStoredPatchOnly) {
    const NoDownloadCase& c = GetParam();
    Bytes a = PatchA();
    Store(a);
    if (c.versionFile && std::string(c.versionFile) == "@A")
        Publish(a, 512);
    else if (c.versionFile)
        PublishVersionText(c.versionFile);
    StartSite();

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));

    EXPECT_EQ(Statuses(), (std::vector<std::string>{"Loading", "CheckVersion", "Start Load", "Loading", "Finish"}));
    EXPECT_EQ(InitRuns("A"), 1u);
    EXPECT_EQ(Logged(plaf::LogLevel::Info, "Hot fix patch already in force: " + StoredPath()), 1u);
    EXPECT_EQ(Logged(plaf::LogLevel::Info, StoredPath() + " | True"), 2u);
    EXPECT_EQ(SiteRequests(Pachu_Manager::patchVersionFileName), 1u);
    EXPECT_EQ(SiteRequests(kPatchName), 0u);
    EXPECT_EQ(SiteRequests(std::string(kPatchName) + ".sig"), 0u);
    if (*c.logged) {
        EXPECT_EQ(Logged(plaf::LogLevel::Info, c.logged) + Logged(plaf::LogLevel::Warning, c.logged) +
                      Logged(plaf::LogLevel::Error, c.logged),
                  1u);
    }
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf());  // hidden by the end callback
    EXPECT_EQ(manager->m_curRunStep, Step::Finish);
}

INSTANTIATE_TEST_SUITE_P(
    HotFix, NoDownloadRun,
    ::testing::Values(NoDownloadCase{"SameMd5", "@A", "Check Pachu Info Succeed : MD5:"},
                      NoDownloadCase{"VersionZero", "0,,0", ""},
                      NoDownloadCase{"NoVersionFile", nullptr, "answered HTTP 404"},
                      NoDownloadCase{"TwoFields", "1,abc", "is malformed"},
                      NoDownloadCase{"SizeNotANumber", "1,abc,big", "is malformed"}),
    [](const ::testing::TestParamInfo<NoDownloadCase>& info) { return std::string(info.param.name); });

TEST_F(HotFixFlowTest, SameMd5LogsTheVersionFileAndIgnoresASecondStart) {
    Bytes a = PatchA();
    Store(a);
    Publish(a, 512);
    StartSite();
    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(log.Contains("Check Pachu Info Succeed : MD5:" + Md5Hex(a) + "size:512"));

    size_t statuses = Statuses().size();
    size_t requests = peer->Requests().size();
    bool called = false;
    manager->StartHotFix([&] { called = true; });
    for (int i = 0; i < 10; ++i) driver->Step(1.0 / 30);
    EXPECT_FALSE(called);
    EXPECT_EQ(Statuses().size(), statuses);
    EXPECT_EQ(peer->Requests().size(), requests);
    EXPECT_EQ(finished, 1);
}

TEST_F(HotFixFlowTest, NewPatchIsAskedForDownloadedVerifiedStoredAndLoaded) {
    Bytes a = PatchA();
    Bytes signature = key.Sign(a);
    Publish(a, 512, signature);
    StartSite();

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(HintText(), Filled(kKbPrompt, "0.50"));
    EXPECT_EQ(SiteRequests(kPatchName), 0u);  // nothing is fetched before the answer
    EXPECT_FALSE(std::filesystem::exists(StoredPath()));
    EXPECT_FALSE(Finished());

    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(ReadBytes(StoredPath()), a);
    EXPECT_EQ(ReadBytes(StoredPath() + ".sig"), signature);
    EXPECT_EQ(InitRuns("A"), 1u);
    EXPECT_EQ(SiteRequests(kPatchName), 1u);
    EXPECT_EQ(SiteRequests(std::string(kPatchName) + ".sig"), 1u);

    auto statuses = Statuses();
    ASSERT_GE(statuses.size(), 5u);
    EXPECT_EQ(statuses.front(), "CheckVersion");
    EXPECT_EQ(statuses[1], "Start Download");
    EXPECT_EQ(statuses[2].rfind("Downloaing : ", 0), 0u) << statuses[2];
    EXPECT_EQ(std::vector<std::string>(statuses.end() - 3, statuses.end()),
              (std::vector<std::string>{"Start Load", "Loading", "Finish"}));
    for (size_t i = 2; i + 3 < statuses.size(); ++i) {
        EXPECT_EQ(statuses[i].rfind("Downloaing : ", 0), 0u) << statuses[i];
        EXPECT_EQ(statuses[i].back(), '%');
    }
}

// The MD5 is compared exactly: the same digest in upper case asks for a download.
TEST_F(HotFixFlowTest, UpperCaseMd5IsAnotherPatch) {
    Bytes a = PatchA();
    Store(a);
    std::string upper = Md5Hex(a);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    PublishVersionText("1," + upper + ",2048");
    StartSite();
    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(HintText(), Filled(kKbPrompt, "2.00"));
}

// A stored patch replaced by a new one: both entry points run once in this run.
TEST_F(HotFixFlowTest, ReplacedPatchLoadsEachDistinctPatchOnce) {
    Bytes a = PatchA(), b = PatchB();
    Store(a);
    Publish(b, 1048576);
    StartSite();

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(HintText(), Filled(kMbPrompt, "1.00"));
    EXPECT_EQ(InitRuns("A"), 1u);
    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(ReadBytes(StoredPath()), b);
    EXPECT_EQ(InitRuns("A"), 1u);
    EXPECT_EQ(InitRuns("B"), 1u);
    EXPECT_EQ(manager->Engine().LoadedCount(), 2u);
}

TEST_F(HotFixFlowTest, HttpErrorForThePatchEndsNormallyWithTheOldPatch) {
    Bytes a = PatchA(), b = PatchB();
    Store(a);
    Publish(b);
    StartSite();
    peertest::UpdateSitePeer::Fault fault;
    fault.path = SitePath(kPatchName);
    fault.status = 500;
    peer->SetFaults({fault});

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(SiteRequests(kPatchName), 1u);
    EXPECT_EQ(ReadBytes(StoredPath()), a);
    EXPECT_EQ(InitRuns("A"), 1u);
    EXPECT_EQ(InitRuns("B"), 0u);
    EXPECT_EQ(Statuses().back(), "Finish");
}

// Checks that fail: nothing new is stored or loaded, a line says why, and the game starts.
struct RefusedCase {
    const char* name;
    std::function<void(HotFixFlowTest&)> arrange;
    const char* logged;  // an error line containing this
    bool asksForDownload;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPatch : public HotFixFlowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPatch, IsNeitherStoredNorLoaded) {
    const RefusedCase& c = GetParam();
    c.arrange(*this);
    StartSite();
    Bytes storedBefore = std::filesystem::exists(StoredPath()) ? ReadBytes(StoredPath()) : Bytes{};

    RunStartUp();
    if (c.asksForDownload) {
        ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
        ClickOk();
    }
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(InitRuns("A") + InitRuns("B"), 0u);
    EXPECT_EQ(manager->Engine().LoadedCount(), 0u);
    EXPECT_GE(Logged(plaf::LogLevel::Error, c.logged), 1u);
    Bytes storedAfter = std::filesystem::exists(StoredPath()) ? ReadBytes(StoredPath()) : Bytes{};
    EXPECT_EQ(storedAfter, storedBefore);
    EXPECT_EQ(Statuses().back(), "Finish");
}

Bytes Altered(Bytes bytes) {
    bytes[bytes.size() / 2] ^= 0x01;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    HotFix, RefusedPatch,
    ::testing::Values(
        RefusedCase{"BadSignatureOnTheSite",
                    [](HotFixFlowTest& t) { t.Publish(PatchA(), {}, SigningKey().Sign(PatchA())); },
                    "Hot fix patch not stored: the signature of", true},
        RefusedCase{"NoSignatureOnTheSite",
                    [](HotFixFlowTest& t) {
                        t.Publish(PatchA());
                        std::filesystem::remove(t.SiteFolder() + HotFixFlowTest::kPatchName + ".sig");
                    },
                    "Hot fix patch not stored: no signature", true},
        RefusedCase{"PatchAlteredOnDisk",
                    [](HotFixFlowTest& t) {
                        Bytes a = PatchA();
                        t.Store(Altered(a), t.key.Sign(a));
                        t.PublishVersionText("0,,0");
                    },
                    "Hot fix patch not loaded: the signature does not verify", false},
        RefusedCase{"StoredSignatureMissing",
                    [](HotFixFlowTest& t) {
                        t.Store(PatchA());
                        std::filesystem::remove(t.StoredPath() + ".sig");
                        t.PublishVersionText("0,,0");
                    },
                    "Hot fix patch not loaded: cannot open", false},
        RefusedCase{"NoKey",
                    [](HotFixFlowTest& t) {
                        t.Store(PatchA());
                        t.Publish(PatchB());
                        plaf::Settings::Clear();
                        plaf::Settings::Set("PatchFileName", HotFixFlowTest::kPatchName);
                        plaf::Settings::Set("HttpCaFile", HotFixFlowTest::ca->CaFile());
                    },
                    "Hot fix patch not loaded: no valid PatchPublicKey", false},
        RefusedCase{"MalformedKey",
                    [](HotFixFlowTest& t) {
                        t.Store(PatchA());
                        t.Publish(PatchB());
                        plaf::Settings::Set("PatchPublicKey", t.key.PublicHex().substr(2));
                    },
                    "PatchPublicKey is not 64 hexadecimal digits", false},
        RefusedCase{"UnsafePatchName",
                    [](HotFixFlowTest& t) {
                        t.Publish(PatchA());
                        plaf::Settings::Set("PatchFileName", "../hotfix_patch.so");
                    },
                    "is not a safe file name: ../hotfix_patch.so", false}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Without a key (or a usable name) the site is not even asked.
TEST_F(HotFixFlowTest, NoKeyMeansNoRequest) {
    Publish(PatchA());
    StartSite();
    plaf::Settings::Set("PatchPublicKey", "");
    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(peer->Requests().empty());
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"CheckVersion", "Start Load", "Finish"}));
}

// The patch name is optional: left unset, it is one note of the whole start, no error.
TEST_F(HotFixFlowTest, AnUnsetPatchNameIsOneNoteAndNoRequest) {
    Publish(PatchA());
    StartSite();
    plaf::Settings::Set("PatchFileName", "");
    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_TRUE(peer->Requests().empty());
    EXPECT_EQ(Logged(plaf::LogLevel::Info, "PatchFileName is not set"), 1u);
    EXPECT_EQ(Logged(plaf::LogLevel::Warning, "Hot fix") + Logged(plaf::LogLevel::Error, "Hot fix"), 0u);
}

TEST_F(HotFixFlowTest, UnknownCertificateAuthorityIsANetworkError) {
    PublishVersionText("0,,0");
    StartSite(/*trustedCertificate=*/false);
    auto attempts = [&] { return Logged(plaf::LogLevel::Warning, "pachu_version.html unreachable"); };

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(attempts(), 31u);
    EXPECT_EQ(HintText(), kNetworkPrompt);
    EXPECT_FALSE(manager->m_progressLable.Get()->GetGameObject()->ActiveSelf());
    for (int i = 0; i < 10; ++i) driver->Step(1.0 / 30);
    EXPECT_EQ(attempts(), 31u);  // the start waits for the player
    EXPECT_FALSE(Finished());

    ClickOk();  // a new series of 31
    EXPECT_FALSE(HintShown());
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(attempts(), 62u);

    plaf::Settings::Set("HttpCaFile", ca->OtherCaFile());  // now the client knows that CA
    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(attempts(), 62u);
    EXPECT_EQ(SiteRequests(Pachu_Manager::patchVersionFileName), 1u);
}

TEST_F(HotFixFlowTest, PatchWithAnotherMd5IsFetchedThreeTimesThenTheHint) {
    Bytes a = PatchA(), b = PatchB();
    Publish(b);
    WriteBytes(SiteFolder() + kPatchName, a);  // announced as B, served as A
    StartSite();

    RunStartUp();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(HintText(), kNetworkPrompt);
    EXPECT_EQ(SiteRequests(kPatchName), 3u);
    EXPECT_EQ(SiteRequests(std::string(kPatchName) + ".sig"), 0u);
    EXPECT_FALSE(std::filesystem::exists(StoredPath()));
    EXPECT_FALSE(Finished());

    ClickOk();  // three more
    ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
    EXPECT_EQ(SiteRequests(kPatchName), 6u);

    WriteBytes(SiteFolder() + kPatchName, b);  // the site is mended
    ClickOk();
    ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    EXPECT_EQ(SiteRequests(kPatchName), 7u);
    EXPECT_EQ(ReadBytes(StoredPath()), b);
    EXPECT_EQ(InitRuns("B"), 1u);
    EXPECT_EQ(InitRuns("A"), 0u);
}

// The real start-up component drives the slots: the stored patch is in force before the
// check, and the game starts (AppGame is created) once the step ends, with the object hidden.
TEST_F(HotFixFlowTest, StartUpComponentRunsTheStep) {
    Bytes a = PatchA();
    Store(a);
    Publish(a);
    StartSite();

    plaf::GameObject* startObject = plaf::GameObject::Create("AppStart");
    AppStart* start = startObject->AddComponent<AppStart>();
    EXPECT_EQ(start->ResUpdateSite, peer->BaseUrl());
    EXPECT_EQ(InitRuns("A"), 1u);  // loaded before anything is fetched
    EXPECT_EQ(SiteRequests(Pachu_Manager::patchVersionFileName), 0u);
    EXPECT_TRUE(manager->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return startObject->GetComponent<AppGame>() != nullptr; }));
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"Loading", "CheckVersion", "Start Load", "Loading", "Finish"}));
    EXPECT_EQ(InitRuns("A"), 1u);
}

} // namespace
