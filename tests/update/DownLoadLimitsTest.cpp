// What a transfer may take and where it writes, against the loopback update site: a body
// longer than its listed size is cut with a failed try and nothing of it is kept, a large
// body goes to its file without being held in memory (the test process's peak resident size
// is measured), and a planted link at a temporary or resume file is removed, never written
// through nor moved in place.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "update/GlobalRes.h"
#include "update/ResUpdateForm.h"
#include "update/UpdateSiteTest.h"
#include "update/UpdateUi.h"

namespace updtest {
namespace {

constexpr uint64_t kBigBody = 50ull * 1024 * 1024;
// The process stays under 100 MiB resident. The sanitizer build starts above that (its
// shadow memory and a test program of some 400 MiB mapped), so there only what the transfer
// adds is bounded: less than the body itself, in both builds.
constexpr uint64_t kResidentLimitMb = 100;
constexpr uint64_t kGrowthLimitMb = kBigBody / (1024 * 1024);

// The process's peak resident size in MiB since the last ResetPeakResident() ("VmHWM").
uint64_t PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        uint64_t kb = 0;
        fields >> kb;
        return kb / 1024;
    }
    return 0;
}

// Starts the peak over from the current resident size (the fixture's own start-up is not
// the transfer's); returns that size.
uint64_t ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return PeakResidentMb();
}

// The peak since `start` (a ResetPeakResident() result) within the bounds above.
void ExpectFlatMemory(uint64_t start) {
    uint64_t peak = PeakResidentMb();
    EXPECT_LT(peak - std::min(peak, start), kGrowthLimitMb) << "from " << start << " MiB to " << peak << " MiB";
#ifndef CLIENT_SANITIZE  // the sanitizers' shadow memory and quarantine count in the resident size
    EXPECT_LT(peak, kResidentLimitMb);
#endif
    std::cout << "peak resident " << peak << " MiB (" << start << " MiB before)\n";
}

enum class Transfer { Web, Thread };

const char* NameOf(Transfer t) { return t == Transfer::Web ? "web transfer" : "thread transfer"; }

class DownLoadLimitsTest : public UpdateSiteTest {
protected:
    // A site file of `size` zero bytes that costs neither memory nor disk (a sparse file).
    void WriteBigSiteFile(const std::string& name, uint64_t size) {
        WriteSiteFile(name, "");
        fs::resize_file(SiteFolder() + name, size);
    }
    std::string SiteMd5(const std::string& name) {
        std::ifstream in(SiteFolder() + name, std::ios::binary);
        return CommonTools::GetMD5Code(in);
    }

    // Runs `file` through the transfer until it ends: for the web transfer the retry flag or
    // the end of the step, for the thread the end of the thread (new-package step: no pauses).
    void Run(Transfer transfer, FileHeadInfo file) {
        if (transfer == Transfer::Web) {
            dm->m_nStep = DownLoadStep::DLS_EnterDown;
            dm->m_NeedDownLoadFiles[DownLoadStep::DLS_EnterDown] = {file};
            dm->DoStepBeginFinished();
            ASSERT_TRUE(StepRealUntil(
                [&] { return dm->IsState(DownLoadState::DLS_S_Finished) || dm->m_bNeedRetry.load(); }, 60));
        } else {
            {
                auto lock = dm->Lock();
                dm->m_NeedDownLoadFiles[DownLoadStep::DLS_NewVersion] = {file};
            }
            dm->SetServerVersion(DownLoadStep::DLS_NewVersion, 2);
            dm->DoStep(DownLoadStep::DLS_NewVersion);
            ASSERT_TRUE(WaitReal([&] { return !dm->IsSilenceThreadRunning(); }, 60));
        }
    }
    DownLoadStep StepOf(Transfer transfer) const {
        return transfer == Transfer::Web ? DownLoadStep::DLS_EnterDown : DownLoadStep::DLS_NewVersion;
    }
};

TEST_F(DownLoadLimitsTest, ABodyLongerThanTheListedSizeIsCutAsAFailedTry) {
    WriteBigSiteFile("big.bin", kBigBody);
    struct Case {
        Transfer transfer;
        bool announced;  // the answer gives its length (else the body only ends at the close)
        const char* logged;
        plaf::LogLevel level;
    };
    const Case cases[] = {
        {Transfer::Web, true, "error:body longer than 10 bytes", plaf::LogLevel::Warning},
        {Transfer::Web, false, "error:body longer than 10 bytes", plaf::LogLevel::Warning},
        {Transfer::Thread, true, "is longer than the 10 bytes it may have; the transfer is cut", plaf::LogLevel::Error},
        {Transfer::Thread, false, "is longer than the 10 bytes it may have; the transfer is cut", plaf::LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.transfer)) + (c.announced ? ", length given" : ", no length"));
        peer->ClearRequests();
        peer->SetFaults({{.path = SitePath("big.bin"), .methods = {"GET"}, .noLength = !c.announced}});
        dm->m_bNeedRetry = false;
        log.Clear();
        uint64_t start = ResetPeakResident();
        Run(c.transfer, FileHeadInfo{"big.bin", SiteMd5("big.bin"), 10, 3, 0});

        EXPECT_EQ(Gets("big.bin"), 5u);
        EXPECT_EQ(log.CountContaining(c.level, c.logged), 5u);
        EXPECT_FALSE(PersistentExists("big.bin"));
        EXPECT_FALSE(PersistentExists("big.bin.Bak"));  // nothing of another file is kept for a resume
        EXPECT_TRUE(dm->HasNeedDownLoadFile(StepOf(c.transfer), -1));
        if (c.transfer == Transfer::Web) {
            EXPECT_TRUE(dm->m_bNeedRetry.load());
            EXPECT_EQ(dm->bDownLoadError, DownLoadErrorType::DLET_WWWDownError);
        } else {
            EXPECT_FLOAT_EQ(dm->m_fProgress.load(), 0.0f);
        }
        ExpectFlatMemory(start);
    }
}

TEST_F(DownLoadLimitsTest, WithoutAListedSizeTheSettingBoundsTheBody) {
    WriteSiteFile("unsized.bin", Pattern(5000));
    plaf::Settings::Set("MaxDownloadBytes", "4096");
    Run(Transfer::Web, FileHeadInfo{"unsized.bin", "", 0, 3, 0});
    EXPECT_TRUE(dm->m_bNeedRetry.load());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "error:body longer than 4096 bytes"), 5u);

    dm->m_bNeedRetry = false;
    plaf::Settings::Set("MaxDownloadBytes", "5000");
    Run(Transfer::Web, FileHeadInfo{"unsized.bin", "", 0, 3, 0});
    EXPECT_FALSE(dm->m_bNeedRetry.load());
    EXPECT_EQ(ReadPersistent("unsized.bin"), Pattern(5000));
}

TEST_F(DownLoadLimitsTest, TheTableDatabaseIsBoundByTheRecordsSizeAndStreamedToItsFile) {
    RegisterUpdateUi();
    auto* form = dynamic_cast<ResUpdateForm*>(CodeShare::UIMainLayer::Instance()->PushForm("ResUpdateForm", nullptr));
    ASSERT_NE(form, nullptr);
    const std::string db = Pattern(5000, 9);
    WriteSiteFile("worlddb.bin", db);
    fs::remove_all(persistent);  // a first start: nothing in the persistent folder yet
    GlobalRes& record = dm->GlobalResInfo();
    record._worldDbMd5 = Md5Hex(db);
    record._worldDbVersion = 7;
    dm->SetWorldDbVersion(-1);
    auto shown = [&] {
        MessageBox* box = TopMessageBox();
        return box && box->Description ? box->Description->Text() : std::string();
    };
    // The check asks with the size first; its go-on button starts the download.
    auto check = [&] {
        CodeShare::UIMainLayer::Instance()->CloseMessageBoxFrom();
        Step();
        form->StartCheckWorldDb();
        Step();
        EXPECT_EQ(shown().rfind("T1025", 0), 0u) << shown();
        EXPECT_TRUE(ClickBoxButton("T1020"));
    };

    record._worldDbSize = 4000;
    check();
    ASSERT_TRUE(StepRealUntil([&] { return shown() == "T1023"; }, 30));
    EXPECT_EQ(Gets("worlddb.bin"), 1u);
    EXPECT_TRUE(log.Contains("worlddb.bin: body longer than 4000 bytes"));
    EXPECT_FALSE(PersistentExists("worlddb.bin"));
    EXPECT_FALSE(PersistentExists("worlddb.bin.Bak"));

    record._worldDbSize = 5000;
    check();
    ASSERT_TRUE(StepRealUntil([&] { return dm->WorldDbVersion() == 7; }, 30));
    EXPECT_EQ(ReadPersistent("worlddb.bin"), db);
    EXPECT_FALSE(PersistentExists("worlddb.bin.Bak"));
}

TEST_F(DownLoadLimitsTest, ALargeBodyGoesToItsFileWithoutBeingHeld) {
    WriteBigSiteFile("large.bin", kBigBody);
    const std::string md5 = SiteMd5("large.bin");
    for (Transfer transfer : {Transfer::Web, Transfer::Thread}) {
        SCOPED_TRACE(NameOf(transfer));
        fs::remove(PersistentFile("large.bin"));
        uint64_t start = ResetPeakResident();
        Run(transfer, FileHeadInfo{"large.bin", md5, static_cast<uint32_t>(kBigBody), 3, 0});
        EXPECT_FALSE(dm->m_bNeedRetry.load());
        EXPECT_EQ(fs::file_size(PersistentFile("large.bin")), kBigBody);
        EXPECT_FALSE(PersistentExists("large.bin.Bak"));
        ExpectFlatMemory(start);
    }
}

TEST_F(DownLoadLimitsTest, APlantedLinkAtTheTemporaryFileIsRemovedNeverWrittenThrough) {
    const std::string body = Pattern(3000, 4);
    WriteSiteFile("res/p.bin", body);
    const std::string outside = dir + "/outside.txt";
    struct Case {
        Transfer transfer;
        std::string outsideContent;  // what the link's target holds
        const char* label;
    };
    const Case cases[] = {
        // A resume would have appended to it.
        {Transfer::Thread, "outside bytes", "thread, other content"},
        // Already "complete": the old file would have been checked and the link moved in place.
        {Transfer::Thread, body, "thread, the file's own content"},
        {Transfer::Web, "outside bytes", "web, other content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(PersistentFile("res/p.bin"));
        WriteFile(outside, c.outsideContent);
        fs::create_directories(persistent + "res");
        fs::create_symlink(outside, PersistentFile("res/p.bin.Bak"));
        log.Clear();
        Run(c.transfer, FileHeadInfo{"res/p.bin", Md5Hex(body), 3000, 3, 0});

        EXPECT_EQ(ReadFile(outside), c.outsideContent);
        EXPECT_FALSE(fs::is_symlink(PersistentFile("res/p.bin")));
        EXPECT_EQ(ReadPersistent("res/p.bin"), body);
        EXPECT_FALSE(fs::exists(fs::symlink_status(PersistentFile("res/p.bin.Bak"))));
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "removed a symbolic link at " + PersistentFile("res/p.bin.Bak")),
                  1u);
    }
}

} // namespace
} // namespace updtest
