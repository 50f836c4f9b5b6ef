// The version-list operations of the download manager: comparing the site's list with the
// local one, recording stored files in the local "version.txt", and the list queries.
#include "update/UpdateTestSupport.h"

namespace updtest {
namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
std::vector<std::string> Names(const std::vector<FileHeadInfo>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f.fileName);
    return out;
}

// Fixture for calling the manager's list operations directly, without a site or any transfer.
// Tests fill the version maps and the per-step lists by hand and read them back after the call.
class VersionCompareTest : public UpdateTest {
protected:
    void SetUp() override { dm = AddDownLoadManager(); }

    // Parses both texts into the manager's own maps and compares them. A test that calls this more
    // than once clears the maps and lists itself in between.
    void Compare(const std::string& local, const std::string& server) {
        DownLoadManager::ParseVersionFile(local, dm->m_LocalResVersion);
        DownLoadManager::ParseVersionFile(server, dm->m_ServerResVersion);
        dm->CompareVersion();
    }
    // Returns a reference, so tests can clear or assign the manager's real list through it.
    std::vector<FileHeadInfo>& List(DownLoadStep step) { return dm->m_NeedDownLoadFiles[step]; }

    DownLoadManager* dm = nullptr;
};

const std::string kMd5a = "0123456789abcdef0123456789abcdef";
const std::string kMd5b = "fedcba9876543210fedcba9876543210";

struct CompareCase {
    const char* name;
    std::string local;
    std::string server;
    bool force;
    // Highest order that a forced download brings to the foreground, inclusive: a file of order 30
    // moves there at level 30 but stays in the background at 29.
    int forceLevel;
    std::vector<std::string> foreground;
    std::vector<std::string> background;
    // Sum of the sizes of the background files alone.
    int64_t silenceBytes;
    // Doing when there is something in the foreground list, otherwise Finished, even if background
    // files are waiting.
    DownLoadState state;
};

TEST_F(VersionCompareTest, ComparisonCases) {
    // VersionLine takes name, MD5, size, step and order. A file known locally with another MD5
    // goes to the foreground even with step 5, while a new file goes there with step 3 and to the
    // background with step 0 or 5 unless forced. In the last case the foreground is sorted by
    // order as d (2), e (5), c (9), the background as g (1), f (8), and the background size is 6 +
    // 4 = 10.
    const std::vector<CompareCase> cases = {
        {"MD5 differing only in case is a changed file", VersionLine("a.bin", kMd5a, 10, 5, 0),
         VersionLine("a.bin", "0123456789ABCDEF0123456789ABCDEF", 10, 5, 0), false, 0, {"a.bin"}, {}, 0,
         DownLoadState::DLS_S_Doing},
        {"new step-5 file at order 30, no forced download", "", VersionLine("b.bin", kMd5b, 700, 5, 30), false, 0, {},
         {"b.bin"}, 700, DownLoadState::DLS_S_Finished},
        {"the same file during a download forced at 30", "", VersionLine("b.bin", kMd5b, 700, 5, 30), true, 30,
         {"b.bin"}, {}, 0, DownLoadState::DLS_S_Doing},
        {"the same file during a download forced at 29", "", VersionLine("b.bin", kMd5b, 700, 5, 30), true, 29, {},
         {"b.bin"}, 700, DownLoadState::DLS_S_Finished},
        {"equal lists", VersionLine("a.bin", kMd5a, 10, 3, 0) + VersionLine("b.bin", kMd5b, 20, 5, 7),
         VersionLine("a.bin", kMd5a, 10, 3, 0) + VersionLine("b.bin", kMd5b, 20, 5, 7), false, 0, {}, {}, 0,
         DownLoadState::DLS_S_Finished},
        {"both lists sorted by order; a local-only file is left alone",
         VersionLine("old.bin", kMd5a, 1, 3, 0) + VersionLine("c.bin", kMd5a, 1, 5, 0),
         VersionLine("c.bin", kMd5b, 1, 5, 9) + VersionLine("d.bin", kMd5b, 1, 3, 2) +
             VersionLine("e.bin", kMd5b, 1, 3, 5) + VersionLine("f.bin", kMd5b, 4, 5, 8) +
             VersionLine("g.bin", kMd5b, 6, 0, 1),
         false, 0, {"d.bin", "e.bin", "c.bin"}, {"g.bin", "f.bin"}, 10, DownLoadState::DLS_S_Doing},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all the cases, so everything the comparison fills is emptied first
        // and no result can come from the case before.
        dm->m_LocalResVersion.clear();
        dm->m_ServerResVersion.clear();
        dm->m_SilenceDownLoad.clear();
        List(DownLoadStep::DLS_EnterDown).clear();
        List(DownLoadStep::DLS_Silence).clear();
        dm->m_nTotalSilenceSize = 0;
        dm->m_bForceDownLoad = c.force;
        dm->m_nCurForceDownLoadLevel = c.forceLevel;
        Compare(c.local, c.server);
        EXPECT_EQ(Names(List(DownLoadStep::DLS_EnterDown)), c.foreground);
        EXPECT_EQ(Names(List(DownLoadStep::DLS_Silence)), c.background);
        EXPECT_EQ(dm->m_nTotalSilenceSize.load(), c.silenceBytes);
        EXPECT_EQ(dm->m_SilenceDownLoad.size(), c.background.size());
        // The name lookup must hold the same files as the background list. Equal sizes plus each
        // name being found prove it.
        for (const auto& name : c.background) EXPECT_EQ(dm->m_SilenceDownLoad.count(name), 1u) << name;
        EXPECT_EQ(dm->m_nState.load(), c.state);
    }
}

TEST_F(VersionCompareTest, UnsafeServerNamesNeverReachAList) {
    std::string server = VersionLine("../x", kMd5a, 1, 3, 0) + VersionLine("/abs/x", kMd5a, 1, 3, 0) +
                         VersionLine("a/../../x", kMd5a, 1, 5, 0) + VersionLine("a\\b", kMd5a, 1, 5, 0) +
                         VersionLine("ok/fine.bin", kMd5a, 1, 3, 0);
    Compare("", server);
    EXPECT_EQ(Names(List(DownLoadStep::DLS_EnterDown)), std::vector<std::string>{"ok/fine.bin"});
    EXPECT_TRUE(List(DownLoadStep::DLS_Silence).empty());
    // Two of the refused names have step 5 and size 1, so they would show up in this total if they
    // were let through.
    EXPECT_EQ(dm->m_nTotalSilenceSize.load(), 0);
    // One error for each of the four refused names, and none for the good one.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "refused file name"), 4u);
}

TEST_F(VersionCompareTest, RecordingANewNameAppendsAndAKnownNameRewritesInPlace) {
    const std::string original = VersionLine("a.bin", kMd5a, 10, 3, 0) + VersionLine("b.bin", kMd5a, 20, 5, 4);
    WritePersistent("version.txt", original);
    // The map is loaded from the same text as the file, so both agree before the first record is
    // made.
    DownLoadManager::ParseVersionFile(ReadPersistent("version.txt"), dm->m_LocalResVersion);
    // The current step selects the list whose head gets recorded.
    dm->m_nStep = DownLoadStep::DLS_EnterDown;
    auto& list = List(DownLoadStep::DLS_EnterDown);

    list = {FileHeadInfo{"c/new.bin", kMd5b, 30, 5, 2}};
    dm->ReplaceLocalVersionFile();
    // The new line goes to the end although its order 2 is below the 4 of b.bin: the file is not
    // sorted again.
    EXPECT_EQ(ReadPersistent("version.txt"), original + VersionLine("c/new.bin", kMd5b, 30, 5, 2));
    EXPECT_TRUE(list.empty());
    EXPECT_FLOAT_EQ(dm->m_fCurSizeCount.load(), 30);

    list = {FileHeadInfo{"a.bin", kMd5b, 11, 3, 1}};
    dm->ReplaceLocalVersionFile();
    // The line of a.bin changes where it stands, and the other two lines keep their place and
    // content.
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("a.bin", kMd5b, 11, 3, 1) + VersionLine("b.bin", kMd5a, 20, 5, 4) +
                                                 VersionLine("c/new.bin", kMd5b, 30, 5, 2));
    EXPECT_TRUE(list.empty());
    // Each recorded file adds its size to the progress count: 30 + 11 = 41.
    EXPECT_FLOAT_EQ(dm->m_fCurSizeCount.load(), 41);

    // The list itself as head is only dropped.
    list = {FileHeadInfo{"version.txt", "", 0, 3, 0}};
    std::string before = ReadPersistent("version.txt");
    dm->ReplaceLocalVersionFile();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ReadPersistent("version.txt"), before);
}

TEST_F(VersionCompareTest, RecordingIntoAMissingListCreatesIt) {
    dm->m_nStep = DownLoadStep::DLS_EnterDown;
    List(DownLoadStep::DLS_EnterDown) = {FileHeadInfo{"x.bin", kMd5a, 5, 3, 0}};
    dm->ReplaceLocalVersionFile();
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("x.bin", kMd5a, 5, 3, 0));
}

TEST_F(VersionCompareTest, AFailedRecordKeepsTheHeadAndTheMap) {
    fs::create_directories(PersistentFile("version.txt"));  // cannot be written as a file
    dm->m_nStep = DownLoadStep::DLS_EnterDown;
    List(DownLoadStep::DLS_EnterDown) = {FileHeadInfo{"x.bin", kMd5a, 5, 3, 0}};
    dm->ReplaceLocalVersionFile();
    // The head stays in the list, and neither the map nor the size count takes the file as stored,
    // so memory does not run ahead of what is on disk.
    EXPECT_EQ(Names(List(DownLoadStep::DLS_EnterDown)), std::vector<std::string>{"x.bin"});
    EXPECT_FALSE(dm->m_LocalResVersion.Contains("x.bin"));
    EXPECT_FLOAT_EQ(dm->m_fCurSizeCount.load(), 0);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "ReplaceLocalVersionFile"), 1u);
}

TEST_F(VersionCompareTest, ListQueries) {
    for (int s = 0; s <= 5; ++s) {
        auto step = static_cast<DownLoadStep>(s);
        // An empty list answers 1000 as its lowest order, and no level, not even -1, finds a file
        // in it.
        EXPECT_EQ(dm->GetNeedDownFileMinLevel(step), 1000u) << s;
        EXPECT_FALSE(dm->HasNeedDownLoadFile(step, -1)) << s;
        EXPECT_FALSE(dm->HasNeedDownLoadFile(step, 100)) << s;
    }
    List(DownLoadStep::DLS_Silence) = {FileHeadInfo{"a", "", 1, 5, 10}, FileHeadInfo{"b", "", 1, 5, 20}};
    EXPECT_EQ(dm->GetNeedDownFileMinLevel(DownLoadStep::DLS_Silence), 10u);
    // Level -1 asks for a file of any order. Other levels ask for one of that order or lower, so
    // with orders 10 and 20 the answer is no at 9 and yes at 10.
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1));
    EXPECT_FALSE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, 9));
    EXPECT_TRUE(dm->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, 10));

    dm->AddNeedDownLoadFiles(DownLoadStep::DLS_NewVersion, "pkg.apk", 77);
    ASSERT_EQ(List(DownLoadStep::DLS_NewVersion).size(), 1u);
    // A file added by name and size alone gets an empty MD5 and order 0.
    EXPECT_EQ(List(DownLoadStep::DLS_NewVersion)[0], (FileHeadInfo{"pkg.apk", "", 77, 1, 0}));
}

} // namespace
} // namespace updtest
