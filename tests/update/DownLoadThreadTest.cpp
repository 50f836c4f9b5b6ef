// The download thread against the loopback update site: ranged resume from ".Bak", a 200
// answer to a range, Wi-Fi gating and the resume 5 s later, failing length queries, digest
// failures, one thread at a time, the new-package step without a per-file action, a large
// file cut a byte short, and a step change or a resume while the thread ends.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "update/UpdateSiteTest.h"

namespace updtest {
namespace {

class DownLoadThreadTest : public UpdateSiteTest {
protected:
    void TearDown() override {
        EXPECT_FALSE(peer->SawConcurrentTransfers());
        UpdateSiteTest::TearDown();
    }

    // Puts `files` on the background list and starts the thread as the step would.
    void StartBackground(std::vector<FileHeadInfo> files) {
        dm->DoStep(DownLoadStep::DLS_Silence);
        {
            auto lock = dm->Lock();
            dm->m_NeedDownLoadFiles[DownLoadStep::DLS_Silence] = std::move(files);
        }
        dm->ResumeSilenceDown();
    }
    bool ThreadEnded() { return WaitReal([&] { return !dm->IsSilenceThreadRunning(); }); }
};

TEST_F(DownLoadThreadTest, ABakOf300BytesResumesWithARangeAndFinishesTheStep) {
    std::string body = Pattern(1000, 5);
    WriteSiteFile("res/big.bin", body);
    WritePersistent("res/big.bin.Bak", body.substr(0, 300));
    std::vector<bool> onMain;
    const auto mainThread = std::this_thread::get_id();
    bus->AddEventHandlerOfObj(this, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::DOWNLOAD_BY_HTTP_FINISH) onMain.push_back(std::this_thread::get_id() == mainThread);
    });
    dm->m_nTotalSilenceSize = 1000;
    StartBackground({FileHeadInfo{"res/big.bin", Md5Hex(body), 1000, 5, 10}});
    ASSERT_TRUE(ThreadEnded());

    auto gets = Of("res/big.bin", "GET");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].range, "bytes=300-");
    EXPECT_EQ(gets[0].status, 206);
    EXPECT_EQ(Of("res/big.bin", "HEAD").size(), 1u);
    EXPECT_EQ(ReadPersistent("res/big.bin"), body);
    EXPECT_FALSE(PersistentExists("res/big.bin.Bak"));
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("res/big.bin", Md5Hex(body), 1000, 5, 10));
    EXPECT_FALSE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
    EXPECT_EQ(dm->m_nCurSilenceSize.load(), 1000);
    EXPECT_FLOAT_EQ(dm->m_fProgress.load(), 1.0f);
    EXPECT_TRUE(log.Contains("verify hash:" + Md5Hex(body) + " " + Md5Hex(body)));

    // The event arrives on the main thread; the next frames end the step and write the flag.
    StepUntil([&] { return !onMain.empty(); }, 1);
    EXPECT_EQ(onMain, std::vector<bool>{true});
    StepSeconds(0.1);
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Finished));
    EXPECT_TRUE(PersistentExists("RawFile.flag"));
    bus->RemoveAllMPEventHandlerOfObj(this);
}

TEST_F(DownLoadThreadTest, A200AnswerToARangeStillLeavesTheExactFile) {
    std::string body = Pattern(1000, 6);
    WriteSiteFile("b.bin", body);
    WritePersistent("b.bin.Bak", std::string(300, 'x'));  // not a prefix of the file
    peer->SetFaults({{.path = SitePath("b.bin"), .methods = {"GET"}, .ignoreRange = true}});
    StartBackground({FileHeadInfo{"b.bin", Md5Hex(body), 1000, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    auto gets = Of("b.bin", "GET");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].range, "bytes=300-");
    EXPECT_EQ(gets[0].status, 200);
    EXPECT_EQ(ReadPersistent("b.bin"), body);
}

TEST_F(DownLoadThreadTest, AnAlreadyCompleteBakGoesStraightToTheDigest) {
    std::string body = Pattern(700, 7);
    WriteSiteFile("c.bin", body);
    WritePersistent("c.bin.Bak", body);
    StartBackground({FileHeadInfo{"c.bin", Md5Hex(body), 700, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(Of("c.bin", "GET").size(), 0u);
    EXPECT_EQ(Of("c.bin", "HEAD").size(), 1u);
    EXPECT_EQ(ReadPersistent("c.bin"), body);
}

TEST_F(DownLoadThreadTest, WifiLostMidBodyStopsKeepsTheBakAndResumesFiveSecondsLater) {
    std::string body = Pattern(60000, 8);
    WriteSiteFile("w.bin", body);
    peer->SetFaults({{.path = SitePath("w.bin"), .methods = {"GET"}, .bytesPerSecond = 8000}});
    StartBackground({FileHeadInfo{"w.bin", Md5Hex(body), 60000, 5, 0}});
    ASSERT_TRUE(WaitReal([&] { return dm->m_nCurSilenceSize.load() > 0; }));
    plaf::DeviceInfo::Current().networkWifiOrLan = false;  // sampled by the next frame
    ASSERT_TRUE(ThreadEnded());
    EXPECT_TRUE(dm->m_bStopSilenceDown.load());
    int64_t kept = static_cast<int64_t>(ReadPersistent("w.bin.Bak").size());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 60000);
    EXPECT_FALSE(PersistentExists("w.bin"));
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));

    // On a mobile network without permission it stays stopped.
    StepSeconds(6, 0.25);
    EXPECT_EQ(Of("w.bin", "GET").size(), 1u);

    // Wi-Fi returns: the transfer resumes only once more than 5 s have passed since it was last seen running.
    peer->ClearFaults();
    dm->m_fLastSilenceDownTime = static_cast<float>(plaf::Clock::AppTime());
    plaf::DeviceInfo::Current().networkWifiOrLan = true;
    StepSeconds(4.75, 0.25);
    EXPECT_FALSE(dm->IsSilenceThreadRunning());
    EXPECT_EQ(Of("w.bin", "GET").size(), 1u);
    StepSeconds(0.5, 0.25);
    ASSERT_TRUE(ThreadEnded());
    auto gets = Of("w.bin", "GET");
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[1].range, "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(ReadPersistent("w.bin"), body);
}

TEST_F(DownLoadThreadTest, AFailingLengthQueryUsesTheFiveTriesAndKeepsTheHead) {
    WriteSiteFile("h.bin", "hhhh");
    peer->SetFaults({{.path = SitePath("h.bin"), .methods = {"HEAD"}, .status = 500}});
    StartBackground({FileHeadInfo{"h.bin", Md5Hex("hhhh"), 4, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(Of("h.bin", "HEAD").size(), 5u);
    EXPECT_EQ(Of("h.bin", "GET").size(), 0u);
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
    EXPECT_FLOAT_EQ(dm->m_fProgress.load(), 0.0f);
    EXPECT_TRUE(dm->m_bStopSilenceDown.load());
    EXPECT_GE(log.CountContaining(plaf::LogLevel::Error, "error:"), 5u);
    EXPECT_FALSE(PersistentExists("h.bin"));
}

TEST_F(DownLoadThreadTest, AnErrorAnswerToTheRangedGetFailsThePassAndKeepsTheBak) {
    std::string body = Pattern(1000, 3);
    WriteSiteFile("e.bin", body);
    WritePersistent("e.bin.Bak", body.substr(0, 300));
    peer->SetFaults({{.path = SitePath("e.bin"), .methods = {"GET"}, .status = 500}});
    StartBackground({FileHeadInfo{"e.bin", Md5Hex(body), 1000, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(Of("e.bin", "GET").size(), 5u);
    EXPECT_EQ(ReadPersistent("e.bin.Bak"), body.substr(0, 300));  // the error body is never appended
    EXPECT_FALSE(PersistentExists("e.bin"));
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
}

TEST_F(DownLoadThreadTest, AFailedTransferAfterAStoredFileIsNotTakenAsComplete) {
    WriteSiteFile("first.bin", "first");
    WriteSiteFile("second.bin", "second");
    peer->SetFaults({{.path = SitePath("second.bin"), .methods = {"GET"}, .status = 500}});
    StartBackground({FileHeadInfo{"first.bin", Md5Hex("first"), 5, 5, 0}, FileHeadInfo{"second.bin", "", 6, 5, 1}});
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(ReadPersistent("first.bin"), "first");
    EXPECT_EQ(Of("second.bin", "GET").size(), 5u);
    EXPECT_FALSE(PersistentExists("second.bin"));
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("first.bin", Md5Hex("first"), 5, 5, 0));
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
}

// A file over 16 MiB whose body ends one byte short: its progress, a float, reads 1 there,
// but the file is not complete. It is kept for a resume, and the next try brings the last byte.
TEST_F(DownLoadThreadTest, ABodyOneByteShortOfALargeFileIsResumedNotStored) {
    constexpr uint32_t kLength = (1u << 24) + 4;
    ASSERT_EQ(static_cast<float>(kLength - 1) / static_cast<float>(kLength), 1.0f) << "the case this file makes";
    WriteSiteFile("large.bin", std::string(kLength, 'L'));
    WritePersistent("large.bin.Bak", std::string(kLength - 2, 'L'));
    peer->SetFaults({{.path = SitePath("large.bin"), .methods = {"GET"}, .count = 1, .cutAfter = 1}});
    StartBackground({FileHeadInfo{"large.bin", "", kLength, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    auto gets = Of("large.bin", "GET");
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0].range, "bytes=" + std::to_string(kLength - 2) + "-");
    EXPECT_EQ(gets[1].range, "bytes=" + std::to_string(kLength - 1) + "-");
    EXPECT_EQ(fs::file_size(PersistentFile("large.bin")), kLength);
    EXPECT_FALSE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
}

// The thread's end and a change of step are one after the other, never mixed: a step changed
// while the thread finishes the background step is not finished in its place. The finish
// waits for the change, which comes while it waits unless the end holds it off.
TEST_F(DownLoadThreadTest, AStepChangedWhileTheThreadEndsIsNotFinishedInItsPlace) {
    WriteSiteFile("s.bin", "s");
    std::atomic<bool> finishing{false};
    dm->m_versionInfo[static_cast<size_t>(DownLoadStep::DLS_Silence)].funcAllDownFinished = [&] {
        finishing = true;
        for (int i = 0; i < 1000 && !dm->IsStep(DownLoadStep::DLS_None); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        dm->FinishStepDefault();
    };
    StartBackground({FileHeadInfo{"s.bin", Md5Hex("s"), 1, 5, 0}});
    ASSERT_TRUE(WaitReal([&] { return finishing.load(); }));
    dm->DoStep(DownLoadStep::DLS_None);  // a step with nothing to begin: its state stays the check
    ASSERT_TRUE(ThreadEnded());
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_None));
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Check)) << "the new step was finished by the old thread";
}

// A resume asked while the thread ends waits for the end and starts the next thread: it is
// not refused by a thread already past its last file (whose stop would then never come).
TEST_F(DownLoadThreadTest, AResumeWhileTheThreadEndsStartsTheNextThread) {
    WriteSiteFile("e.bin", "e");
    std::atomic<int> finishes{0};
    std::atomic<bool> resumed{false};
    dm->m_versionInfo[static_cast<size_t>(DownLoadStep::DLS_Silence)].funcAllDownFinished = [&] {
        if (finishes++ == 0)
            for (int i = 0; i < 1000 && !resumed.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        dm->FinishStepDefault();
    };
    StartBackground({FileHeadInfo{"e.bin", Md5Hex("e"), 1, 5, 0}});
    ASSERT_TRUE(WaitReal([&] { return finishes.load() == 1; }));
    dm->ResumeSilenceDown();
    resumed = true;
    EXPECT_TRUE(WaitReal([&] { return finishes.load() == 2 && !dm->IsSilenceThreadRunning(); }));
    EXPECT_FALSE(log.Contains("the download thread is still running"));
}

TEST_F(DownLoadThreadTest, ALocallyListedFileIsUnlistedBeforeItIsReplaced) {
    const std::string other = VersionLine("keep.bin", Md5Hex("keep"), 4, 3, 0);
    WritePersistent("k.bin", "old k");
    WritePersistent("version.txt", VersionLine("k.bin", Md5Hex("old k"), 5, 5, 0) + other);
    DownLoadManager::ParseVersionFile(ReadPersistent("version.txt"), dm->m_LocalResVersion);
    WriteSiteFile("k.bin", "new k");
    peer->SetFaults({{.path = SitePath("k.bin"), .methods = {"HEAD"}, .status = 500}});
    StartBackground({FileHeadInfo{"k.bin", Md5Hex("new k"), 5, 5, 0}});
    ASSERT_TRUE(ThreadEnded());
    // Interrupted: the old copy is gone, and the local list no longer claims it.
    EXPECT_FALSE(PersistentExists("k.bin"));
    EXPECT_EQ(ReadPersistent("version.txt"), other);

    peer->ClearFaults();
    dm->ResumeSilenceDown();
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(ReadPersistent("k.bin"), "new k");
    EXPECT_EQ(ReadPersistent("version.txt"), other + VersionLine("k.bin", Md5Hex("new k"), 5, 5, 0));
}

TEST_F(DownLoadThreadTest, OnlyOneThreadRunsWhateverAsksForAResume) {
    std::string one = Pattern(6000, 1), two = Pattern(3000, 2);
    WriteSiteFile("one.bin", one);
    WriteSiteFile("two.bin", two);
    peer->SetFaults({{.path = SitePath("one.bin"), .methods = {"GET"}, .bytesPerSecond = 12000}});
    StartBackground({FileHeadInfo{"one.bin", Md5Hex(one), 6000, 5, 0}, FileHeadInfo{"two.bin", Md5Hex(two), 3000, 5, 1}});
    ASSERT_TRUE(WaitReal([&] { return dm->m_nCurSilenceSize.load() > 0; }));
    for (int i = 0; i < 5; ++i) {
        dm->ResumeSilenceDown();  // as the player's permission would: never a second thread
        Step(0.5);
    }
    ASSERT_TRUE(ThreadEnded());
    EXPECT_EQ(Of("one.bin", "GET").size(), 1u);
    EXPECT_EQ(Of("two.bin", "GET").size(), 1u);
    EXPECT_EQ(ReadPersistent("one.bin"), one);
    EXPECT_EQ(ReadPersistent("two.bin"), two);
    EXPECT_GE(log.CountContaining(plaf::LogLevel::Info, "the download thread is still running"), 1u);
}

TEST_F(DownLoadThreadTest, ThreeDigestFailuresInARowStopTheBackgroundStepForTheRun) {
    WriteSiteFile("d.bin", "served bytes");
    StartBackground({FileHeadInfo{"d.bin", Md5Hex("listed bytes"), 12, 5, 0}});
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(ThreadEnded()) << attempt;
        EXPECT_EQ(Of("d.bin", "GET").size(), attempt);
        EXPECT_FALSE(PersistentExists("d.bin.Bak"));  // deleted: the next try starts from 0
        StepSeconds(5.5, 0.25);                       // the per-frame step resumes it
    }
    ASSERT_TRUE(ThreadEnded());
    StepSeconds(20, 0.5);
    EXPECT_FALSE(dm->IsSilenceThreadRunning());
    EXPECT_EQ(Of("d.bin", "GET").size(), 3u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "background download stopped for this run"), 1u);
    EXPECT_FALSE(PersistentExists("d.bin"));
    EXPECT_FALSE(PersistentExists("version.txt"));
}

TEST_F(DownLoadThreadTest, TheNewPackageStepDropsEachStoredFile) {
    WriteSiteFile("pkg/one.apk", "package one");
    WriteSiteFile("pkg/two.apk", "package two");
    {
        auto lock = dm->Lock();
        dm->m_NeedDownLoadFiles[DownLoadStep::DLS_NewVersion] = {FileHeadInfo{"pkg/one.apk", "", 11, 1, 0},
                                                                  FileHeadInfo{"pkg/two.apk", "", 11, 1, 0}};
    }
    dm->SetServerVersion(DownLoadStep::DLS_NewVersion, 2);
    dm->DoStep(DownLoadStep::DLS_NewVersion);  // begin sums the list and starts the thread
    EXPECT_FLOAT_EQ(dm->m_fTotalSizeCount.load(), 22);
    ASSERT_TRUE(ThreadEnded());
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Finished));
    EXPECT_EQ(Of("pkg/one.apk", "GET").size(), 1u);
    EXPECT_EQ(Of("pkg/two.apk", "GET").size(), 1u);
    EXPECT_EQ(ReadPersistent("pkg/two.apk"), "package two");
    EXPECT_FALSE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_NewVersion, -1));
}

} // namespace
} // namespace updtest
