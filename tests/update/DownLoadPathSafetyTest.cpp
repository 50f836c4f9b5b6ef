// Site-provided names through the whole download: unsafe list names and zip entry names are
// refused with a log line, nothing lands outside the persistent folder, nothing of them is
// recorded, and the other files arrive.
#include "peers/UpdateSitePeer.h"
#include "update/UpdateTestSupport.h"

namespace updtest {
namespace {

using nlohmann::json;

class DownLoadPathSafetyTest : public UpdateTest {};

// The foreground step runs first, up to its prompt and then through its transfer; the background
// step follows on its own thread and fetches what is left.
TEST_F(DownLoadPathSafetyTest, UnsafeNamesAreRefusedAndTheOthersArrive) {
    LoadInitTexts();
    DownLoadManager* dm = AddDownLoadManager();
    peertest::UpdateSitePeer peer(siteDir);
    DownLoadManager::SERVER_RES_URL = peer.BaseUrl() + "/qir_hotfix/Android/";

    WriteSiteFile("good.bin", "good");
    WriteSiteFile("fine/bg.bin", "background");
    // The refused entry comes first, so the arrival of in/z.txt also shows that one bad entry does
    // not stop the rest of the archive.
    WriteZip(SiteFolder() + "pack.zip", json::array({{{"name", "../../y"}, {"text", "escaped"}},
                                                     {{"name", "in/z.txt"}, {"text", "inside"}}}));
    // The list line needs the MD5 and size of the archive as it lies on the site, so the finished
    // file is read back.
    std::string zip = ReadFile(SiteFolder() + "pack.zip");
    const std::string goodLines = VersionLine("good.bin", Md5Hex("good"), 4, 3, 0) +
                                  VersionLine("pack.zip", Md5Hex(zip), static_cast<uint32_t>(zip.size()), 3, 1);
    // Five of these names are unsafe. They stand before and between the good lines, so a refusal
    // must skip one line and not end the reading of the list.
    WriteSiteFile("version.txt", VersionLine("../x", "", 1, 3, 0) + VersionLine("/abs/x", "", 1, 3, 0) +
                                     VersionLine("a/../../x", "", 1, 3, 0) + VersionLine("a\\b", "", 1, 3, 0) +
                                     goodLines + VersionLine("../bg", "", 1, 5, 0) +
                                     VersionLine("fine/bg.bin", Md5Hex("background"), 10, 5, 2));

    dm->SetServerVersion(DownLoadStep::DLS_EnterDown, 1);
    dm->DoStep(DownLoadStep::DLS_EnterDown);
    ASSERT_TRUE(StepRealUntil([&] { return dm->IsState(DownLoadState::DLS_S_Pop); }, 30));
    dm->DoStepBeginFinished();
    // A failed try ends the wait too, so it shows in the next check and not as a timeout.
    ASSERT_TRUE(StepRealUntil([&] { return dm->IsState(DownLoadState::DLS_S_Finished) || dm->m_bNeedRetry.load(); }, 30));
    ASSERT_FALSE(dm->m_bNeedRetry.load());
    dm->DoStep(DownLoadStep::DLS_Silence);
    dm->ResumeSilenceDown();
    ASSERT_TRUE(WaitReal([&] { return !dm->IsSilenceThreadRunning(); }));

    EXPECT_EQ(ReadPersistent("good.bin"), "good");
    EXPECT_EQ(ReadPersistent("in/z.txt"), "inside");
    EXPECT_EQ(ReadPersistent("fine/bg.bin"), "background");
    EXPECT_EQ(ReadPersistent("version.txt"), goodLines + VersionLine("fine/bg.bin", Md5Hex("background"), 10, 5, 2));
    // Five list lines and the archive's ../../y make six.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "refused file name"), 6u);
    EXPECT_TRUE(log.Contains("refused file name \"../../y\""));

    // Nothing with those names anywhere outside the persistent folder (nor the site's own copies).
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string path = entry.path().string();
        if (path.rfind(persistent, 0) == 0 || path.rfind(siteDir, 0) == 0) continue;
        std::string name = entry.path().filename().string();
        // Only the last path part is compared: ../x would land as x, and a\b as b if the backslash
        // were taken for a separator.
        EXPECT_TRUE(name != "x" && name != "y" && name != "bg" && name != "b") << path;
    }
    // This path lies outside the folder walked above, so it needs its own check.
    EXPECT_FALSE(fs::exists("/abs/x"));
    for (const char* name : {"x", "y", "bg", "a\\b"}) EXPECT_FALSE(PersistentExists(name)) << name;
    EXPECT_FALSE(peer.SawConcurrentTransfers());
}

} // namespace
} // namespace updtest
