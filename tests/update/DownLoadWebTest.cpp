// The web transfer of the foreground steps against the loopback update site: digest retries
// and their texts, the stall cut on the fake clock, the case of the digest, storing a ".zip"
// one entry per frame, and the whole resource step from the comparison to the recorded list.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/WebRequest.h"
#include "update/ResUpdateForm.h"
#include "update/UpdateSiteTest.h"
#include "update/UpdateUi.h"

namespace updtest {
namespace {

using nlohmann::json;

class DownLoadWebTest : public UpdateSiteTest {
protected:
    // Starts the foreground transfer over `files` as the resource step would.
    void StartForeground(std::vector<FileHeadInfo> files) {
        dm->m_nStep = DownLoadStep::DLS_EnterDown;
        dm->m_NeedDownLoadFiles[DownLoadStep::DLS_EnterDown] = std::move(files);
        dm->DoStepBeginFinished();
    }
    bool ForegroundDone() {
        return StepRealUntil([&] { return dm->IsState(DownLoadState::DLS_S_Finished) || dm->m_bNeedRetry.load(); });
    }
};

TEST_F(DownLoadWebTest, AWrongDigestIsFetchedFiveTimesCountingTheTriesDown) {
    WriteSiteFile("bad.bin", "these bytes do not match");
    StartForeground({FileHeadInfo{"bad.bin", Md5Hex("other bytes"), 25, 3, 0}});
    std::vector<std::string> texts;
    ASSERT_TRUE(StepRealUntil([&] {
        if (!dm->m_strConnectionError.empty() && (texts.empty() || texts.back() != dm->m_strConnectionError))
            texts.push_back(dm->m_strConnectionError);
        return dm->m_bNeedRetry.load();
    }, 30));
    EXPECT_EQ(Gets("bad.bin"), 5u);
    EXPECT_EQ(texts, (std::vector<std::string>{"T1019 4", "T1019 3", "T1019 2", "T1019 1", "T1019 0"}));
    EXPECT_EQ(dm->bDownLoadError, DownLoadErrorType::DLET_MD5CheckError);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "verify hash:"), 5u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Update DownLoad url:"), 1u);
    EXPECT_FALSE(PersistentExists("bad.bin"));
    EXPECT_FALSE(PersistentExists("version.txt"));

    // The retry restarts the list from its head.
    WriteSiteFile("bad.bin", "other bytes");
    dm->m_bNeedRetry = false;
    dm->BeginFinishDefault();
    ASSERT_TRUE(ForegroundDone());
    EXPECT_FALSE(dm->m_bNeedRetry.load());
    EXPECT_EQ(Gets("bad.bin"), 6u);
    EXPECT_EQ(ReadPersistent("bad.bin"), "other bytes");
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("bad.bin", Md5Hex("other bytes"), 25, 3, 0));
}

TEST_F(DownLoadWebTest, AnHttpErrorGivesTheFailureTextWithTheCause) {
    WriteSiteFile("gone.bin", "x");
    peer->SetFaults({{.path = SitePath("gone.bin"), .status = 503}});
    StartForeground({FileHeadInfo{"gone.bin", "", 1, 3, 0}});
    ASSERT_TRUE(ForegroundDone());
    EXPECT_TRUE(dm->m_bNeedRetry.load());
    EXPECT_EQ(Gets("gone.bin"), 5u);
    EXPECT_EQ(dm->bDownLoadError, DownLoadErrorType::DLET_WWWDownError);
    EXPECT_EQ(dm->m_strConnectionError.rfind("T1017 0\n", 0), 0u) << dm->m_strConnectionError;
    EXPECT_GT(dm->m_strConnectionError.size(), std::string("T1017 0\n").size());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "error:"), 5u);
}

TEST_F(DownLoadWebTest, AStalledBodyIsCutAfterTenSecondsOfTheFakeClockNotAfterFour) {
    WriteSiteFile("big/slow.bin", Pattern(4000));
    peer->SetFaults({{.path = SitePath("big/slow.bin"), .stallAfter = 100}});
    dm->m_fCurSizeCount = 0;
    StartForeground({FileHeadInfo{"big/slow.bin", "", 4000, 3, 0}});
    ASSERT_TRUE(WaitReal([&] { return dm->_www && dm->_www->BytesDownloaded() >= 100; }));
    Step(0);  // the task sees the progress change now
    // The progress queries of the window while it hangs.
    EXPECT_FLOAT_EQ(dm->CurDownFileProgress(), dm->_www->Progress());
    EXPECT_GT(dm->CurDownFileProgress(), 0.0f);
    EXPECT_FLOAT_EQ(dm->CurDownFileTotalSize(), 4000);
    EXPECT_FLOAT_EQ(dm->CurDownTotalSize(), dm->CurDownFileProgress() * 4000);
    EXPECT_EQ(dm->GetCurFileName(), "slow");
    EXPECT_EQ(dm->CurFileExtension, ".bin");
    const std::string lost = "error:Lose connection with CDN server!";
    StepSeconds(4, 0.1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, lost), 0u);
    EXPECT_EQ(Gets("big/slow.bin"), 1u);
    StepSeconds(7, 0.1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, lost), 1u);
    EXPECT_EQ(dm->bDownLoadError, DownLoadErrorType::DLET_WWWDownError);
    EXPECT_EQ(dm->m_strConnectionError, "T1017 4\nT1018");
    // One second later the next try starts; the site logs it at its own pace.
    StepSeconds(2, 0.1);
    ASSERT_TRUE(WaitReal([&] { return Gets("big/slow.bin") == 2u; }));
}

TEST_F(DownLoadWebTest, WithoutAnyNetworkAStallIsCutAfterThreeSeconds) {
    WriteSiteFile("slow.bin", Pattern(4000));
    peer->SetFaults({{.path = SitePath("slow.bin"), .stallAfter = 100}});
    StartForeground({FileHeadInfo{"slow.bin", "", 4000, 3, 0}});
    ASSERT_TRUE(WaitReal([&] { return dm->_www && dm->_www->BytesDownloaded() >= 100; }));
    Step(0);
    plaf::DeviceInfo::Current().networkReachable = false;
    StepSeconds(2.9, 0.1);
    EXPECT_FALSE(log.Contains("Lose connection"));
    StepSeconds(0.3, 0.1);
    EXPECT_TRUE(log.Contains("error:Lose connection with CDN server!"));
}

// A local read, as of the package's own files at first start, shows no progress until it
// ends: however long it takes, it is no lost connection. The file here is a pipe, whose read
// waits until the test writes to it.
TEST_F(DownLoadWebTest, ALocalReadThatTakesLongIsNotCutAsAStall) {
    const std::string pipe = PersistentFile("slow_package_file");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct ReleaseReaders {  // a read still waiting when the test ends sees the pipe closed
        std::string path;
        ~ReleaseReaders() {
            const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
    } release{pipe};
    const std::string bodyFile = PersistentFile("slow_package_file.body");
    std::optional<bool> fetched;
    dm->StartTask(dm->DownLoadByWWW(pipe, true, [&](const std::shared_ptr<plaf::WebRequest>& w) { fetched = w != nullptr; },
                                    "", DownLoadBody{bodyFile, 0}));
    StepSeconds(12, 0.1);
    EXPECT_FALSE(log.Contains("Lose connection"));
    EXPECT_FALSE(fetched.has_value());

    WriteFile(pipe, "package bytes");  // opens the pipe's other end, writes and closes it
    ASSERT_TRUE(StepUntil([&] { return fetched.has_value(); }, 5));
    EXPECT_TRUE(*fetched);
    EXPECT_EQ(ReadFile(bodyFile), "package bytes");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Update DownLoad url:"), 1u);
    EXPECT_FALSE(log.Contains("Lose connection"));
}

TEST_F(DownLoadWebTest, AnUpperCaseDigestIsAccepted) {
    std::string body = Pattern(3000, 9);
    WriteSiteFile("Gui/up.plaf3d", body);
    std::string upper = Md5Hex(body);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    StartForeground({FileHeadInfo{"Gui/up.plaf3d", upper, 3000, 3, 4}});
    ASSERT_TRUE(ForegroundDone());
    EXPECT_FALSE(dm->m_bNeedRetry.load());
    EXPECT_EQ(Gets("Gui/up.plaf3d"), 1u);
    EXPECT_EQ(ReadPersistent("Gui/up.plaf3d"), body);
    EXPECT_TRUE(log.Contains("verify hash:" + Md5Hex(body) + " " + upper));
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("Gui/up.plaf3d", upper, 3000, 3, 4));
}

TEST_F(DownLoadWebTest, AZipIsStoredOneEntryPerFrameAndRecordedAfterTheLast) {
    WriteZip(SiteFolder() + "pack/res.zip", json::array({{{"name", "z/a.txt"}, {"text", "aaa"}},
                                                         {{"name", "z/"}, {"folder", true}},
                                                         {{"name", "z/b.txt"}, {"text", "bbbb"}},
                                                         {{"name", "z/c.txt"}, {"text", "cc"}}}));
    WritePersistent("z/b.txt", "an older, longer content of b");
    std::string zip = ReadFile(SiteFolder() + "pack/res.zip");
    StartForeground({FileHeadInfo{"pack/res.zip", Md5Hex(zip), static_cast<uint32_t>(zip.size()), 3, 0}});

    auto stored = [&] {
        return int(ReadPersistent("z/a.txt") == "aaa") + int(ReadPersistent("z/b.txt") == "bbbb") +
               int(ReadPersistent("z/c.txt") == "cc");
    };
    auto recorded = [&] { return ReadPersistent("version.txt").find("pack/res.zip") != std::string::npos; };
    std::vector<int> perFrame;
    std::vector<int> counter;
    ASSERT_TRUE(StepRealUntil([&] {
        perFrame.push_back(stored());
        counter.push_back(dm->m_nUnZipCurNum);
        if (recorded()) {
            EXPECT_EQ(stored(), 3);
        }
        return dm->IsState(DownLoadState::DLS_S_Finished);
    }, 30));
    for (size_t i = 1; i < perFrame.size(); ++i) EXPECT_LE(perFrame[i] - perFrame[i - 1], 1) << "frame " << i;
    EXPECT_NE(std::find(counter.begin(), counter.end(), 2), counter.end());
    EXPECT_TRUE(recorded());
    EXPECT_FALSE(PersistentExists("pack/res.zip"));  // the archive itself is not kept
    EXPECT_EQ(dm->m_nUnZipCurNum, 0);
    EXPECT_EQ(dm->m_nUnZipTotalCount, 0);
    EXPECT_TRUE(log.Contains("zipFile count:4"));
    EXPECT_TRUE(log.Contains("_sumUnzipCount :4"));
}

TEST_F(DownLoadWebTest, TheResourceStepComparesFetchesAndRecords) {
    std::string a = Pattern(1200, 1), b = Pattern(500, 2), bg = Pattern(800, 3);
    WriteSiteFile("a.bin", a);
    WriteSiteFile("Gui/b.plaf3d", b);
    WriteSiteFile("later.bin", bg);
    const std::string known = VersionLine("Gui/b.plaf3d", Md5Hex("old"), 3, 3, 0);
    WritePersistent("version.txt", known);
    WriteSiteFile("version.txt", VersionLine("a.bin", Md5Hex(a), 1200, 3, 5) +
                                     VersionLine("Gui/b.plaf3d", Md5Hex(b), 500, 5, 2) +
                                     VersionLine("later.bin", Md5Hex(bg), 800, 5, 40));
    dm->SetServerVersion(DownLoadStep::DLS_EnterDown, 3);
    dm->DoStep(DownLoadStep::DLS_EnterDown);
    ASSERT_TRUE(StepRealUntil([&] { return dm->IsState(DownLoadState::DLS_S_Pop); }, 30));
    EXPECT_FLOAT_EQ(dm->m_fTotalSizeCount.load(), 1700);
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
    EXPECT_EQ(dm->m_nTotalSilenceSize.load(), 800);

    dm->m_nState = DownLoadState::DLS_S_Pop_Wait;  // the window asks, then starts the transfer
    dm->DoStepBeginFinished();
    ASSERT_TRUE(ForegroundDone());
    EXPECT_FALSE(dm->m_bNeedRetry.load());
    EXPECT_EQ(ReadPersistent("a.bin"), a);
    EXPECT_EQ(ReadPersistent("Gui/b.plaf3d"), b);
    EXPECT_FALSE(PersistentExists("later.bin"));
    EXPECT_EQ(Gets("a.bin"), 1u);
    EXPECT_EQ(Gets("Gui/b.plaf3d"), 1u);
    EXPECT_EQ(Gets("later.bin"), 0u);
    EXPECT_EQ(Gets("version.txt"), 1u);
    // The changed file is rewritten in place; the new one is appended.
    EXPECT_EQ(ReadPersistent("version.txt"),
              VersionLine("Gui/b.plaf3d", Md5Hex(b), 500, 5, 2) + VersionLine("a.bin", Md5Hex(a), 1200, 3, 5));
    EXPECT_FLOAT_EQ(dm->m_fCurSizeCount.load(), 1700);
}

// The update window's progress texts: megabytes from a tenth of one, kilobytes below it, and
// a file that failed its check shown as not done.
class DownLoadProgressTextTest : public DownLoadWebTest {
protected:
    void SetUp() override {
        DownLoadWebTest::SetUp();
        RegisterUpdateUi();
        plaf::Settings::Set("ResUpdateSite", peer->BaseUrl());  // the window's own requests go to the peer too
        form = dynamic_cast<ResUpdateForm*>(CodeShare::UIMainLayer::Instance()->PushForm("ResUpdateForm", nullptr));
        ASSERT_NE(form, nullptr);
    }
    std::string MainText() const { return form->m_lblmainProgress->Text(); }
    std::string FileText() const { return form->m_lblSubProgress->Text(); }

    ResUpdateForm* form = nullptr;
};

TEST_F(DownLoadProgressTextTest, SizesBelowATenthOfAMegabyteShowInKilobytes) {
    struct Case {
        const char* name;
        uint32_t size;
        int64_t stallAfter;
        const char* main;
        const char* file;
    };
    const Case cases[] = {
        {"small.bin", 3000, 1000, "33.3%  1.0K/2.9K", "1.0K/2.9K   small"},
        {"mixed.bin", 300000, 50000, "16.7%  48.8K/0.3M", "48.8K/0.3M   mixed"},
        {"large.bin", 300000, 150000, "50.0%  0.1M/0.3M", "0.1M/0.3M   large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSiteFile(c.name, Pattern(c.size));
        peer->SetFaults({{.path = SitePath(c.name), .stallAfter = c.stallAfter}});
        dm->m_fCurSizeCount = 0;
        StartForeground({FileHeadInfo{c.name, "", c.size, 3, 0}});
        ASSERT_TRUE(WaitReal([&] { return dm->_www && dm->_www->BytesDownloaded() >= uint64_t(c.stallAfter); }));
        Step(0);
        Step(0);
        EXPECT_EQ(MainText(), c.main);
        EXPECT_EQ(FileText(), c.file);
        dm->StopAllTasks();
    }
}

TEST_F(DownLoadProgressTextTest, AFileThatFailsItsCheckIsNeverShownDone) {
    WriteSiteFile("bad.bin", Pattern(3000));
    StartForeground({FileHeadInfo{"bad.bin", Md5Hex("other bytes"), 3000, 3, 0}});
    float most = 0;
    std::vector<std::string> texts;
    ASSERT_TRUE(StepRealUntil([&] {
        most = std::max(most, dm->CurDownFileProgress());
        if (texts.empty() || texts.back() != MainText()) texts.push_back(MainText());
        return dm->m_bNeedRetry.load();
    }, 30));
    Step();
    EXPECT_EQ(Gets("bad.bin"), 5u);
    EXPECT_LT(most, 1.0f);
    for (const std::string& text : texts) EXPECT_EQ(text.find("100.0%"), std::string::npos) << text;
    EXPECT_EQ(MainText(), "0.0%  0.0K/2.9K");
    EXPECT_EQ(FileText(), "0.0K/2.9K   bad");
}

TEST_F(DownLoadWebTest, AnEmptyServerListAsksForARetry) {
    WriteSiteFile("version.txt", "");
    dm->SetServerVersion(DownLoadStep::DLS_EnterDown, 3);
    dm->DoStep(DownLoadStep::DLS_EnterDown);
    ASSERT_TRUE(StepRealUntil([&] { return dm->m_bNeedRetry.load(); }, 30));
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Check));
    EXPECT_TRUE(log.Contains("is empty"));
}

} // namespace
} // namespace updtest
