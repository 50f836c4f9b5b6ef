// The step machine of the download manager: choosing the step, unpacking the package copy,
// the prompts and their buttons, and the per-frame gate of the background step.
#include "update/RawFileFlag.h"
#include "update/UpdateTestSupport.h"

namespace updtest {
namespace {

using nlohmann::json;

// Gives each test its own manager with the start-up texts loaded before it. Tests that need the
// step table untouched, or a manager that reads a different package address, create a further one
// on a holder object of their own.
class DownLoadStepTest : public UpdateTest {
protected:
    void SetUp() override {
        LoadInitTexts();
        dm = AddDownLoadManager();
    }
    DownLoadManager* dm = nullptr;
};

// Checks the order in which DoVersionCheck looks at the steps: new package, unpacking, resources,
// module, and finished when none of them is due. It only chooses: a step that has work stays in
// DLS_S_None until something begins it.
TEST_F(DownLoadStepTest, ChoosingTheStep) {
    using S = DownLoadStep;
    struct Case {
        const char* name;
        std::function<void(DownLoadManager&)> setUp;
        DownLoadStep step;
        DownLoadState state;
    };
    // The new-package row leaves the unpacking outstanding as well, so it shows which of the two
    // wins. The module row sets the site's resource version to -1 to take the resource step out of
    // the way.
    const std::vector<Case> cases = {
        {"no flag: the package copy is unpacked first", [](DownLoadManager&) {}, S::DLS_Initialize,
         DownLoadState::DLS_S_None},
        {"unpacked, site resource version 0 or more", [](DownLoadManager& m) {
             // Equal client and server versions mark the unpacking as done without running it.
             m.SetClientVersion(S::DLS_Initialize, m.GetServerVersion(S::DLS_Initialize));
             m.SetServerVersion(S::DLS_EnterDown, 120);
             m.SetClientVersion(S::DLS_EnterDown, -1);
         }, S::DLS_EnterDown, DownLoadState::DLS_S_None},
        {"unpacked, site resource version -1", [](DownLoadManager& m) {
             m.SetClientVersion(S::DLS_Initialize, m.GetServerVersion(S::DLS_Initialize));
             // With -1 the site offers no resources, so the step is passed over; the row above
             // differs from this one only in the 120.
             m.SetServerVersion(S::DLS_EnterDown, -1);
             m.SetClientVersion(S::DLS_EnterDown, -1);
         }, S::DLS_Finished, DownLoadState::DLS_S_Finished},
        {"a new package comes before everything", [](DownLoadManager& m) { m.SetServerVersion(S::DLS_NewVersion, 2); },
         S::DLS_NewVersion, DownLoadState::DLS_S_None},
        {"the module step once the resources are current", [](DownLoadManager& m) {
             m.SetClientVersion(S::DLS_Initialize, 1);
             m.SetServerVersion(S::DLS_EnterDown, -1);
             m.SetServerVersion(S::DLS_DllDown, 3);
         }, S::DLS_DllDown, DownLoadState::DLS_S_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plaf::GameObject* holder = plaf::GameObject::Create("fresh");
        // Each row gets a new manager, because the versions set by one row would otherwise decide
        // the next.
        auto* fresh = holder->AddComponent<DownLoadManager>();  // the step table as created
        c.setUp(*fresh);
        fresh->DoVersionCheck();
        EXPECT_EQ(fresh->m_nStep.load(), c.step);
        EXPECT_EQ(fresh->m_nState.load(), c.state);
        plaf::GameObject::DestroyImmediate(holder);
    }
}

// No frame is stepped between a call and its checks, so these transitions have to happen inside
// the calls themselves.
TEST_F(DownLoadStepTest, StepTransitionsWithoutTransfers) {
    dm->DoStep(DownLoadStep::DLS_Silence);  // no begin action
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Silence));
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Check));
    dm->DoStep(DownLoadStep::DLS_Finished);  // begin -> FinishStepDefault
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Finished));
    // RestartApp moves to the module step and marks it finished at once; AllFinished then moves on
    // to the last step.
    dm->RestartApp();
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_DllDown));
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Finished));
    dm->AllFinished();
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Finished));
    // The site's resource version -1 with a flag of this version: nothing to fetch, step ends.
    dm->SetServerVersion(DownLoadStep::DLS_EnterDown, -1);
    dm->DoStep(DownLoadStep::DLS_EnterDown);
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Finished));
}

TEST_F(DownLoadStepTest, UnpackingThePackageCopiesTheListThenTheArchives) {
    // Both lines carry the same trailing numbers, so it is the name ending in .zip that makes
    // data.zip an archive to copy and unpack.
    const std::string list = VersionLine("Gui/gui.plaf3d", "", 100, 3, 0) + VersionLine("data.zip", "", 40, 3, 0);
    // The package's own folder is part of every address read from it: a folder whose name
    // holds "zip" makes no archive of the list.
    for (const std::string& package : {packagePath, dir + "/com.zipline.game/client.apk"}) {
        SCOPED_TRACE(package);
        fs::remove_all(persistent);
        fs::create_directories(persistent);
        // The write lines are collected from the log further down, so those of the previous
        // package have to go first.
        log.Clear();
        WriteZip(package, json::array({
                              {{"name", "assets/version.txt"}, {"text", list}},
                              {{"name", "assets/Gui/gui.plaf3d"}, {"text", "bundle"}},
                              {{"name", "assets/data.zip"},
                               {"zip", json::array({{{"name", "CSV/"}, {"folder", true}},
                                                    {{"name", "CSV/one.txt"}, {"text", "first"}},
                                                    {{"name", "Other/two.txt"}, {"text", "second!"}}})}},
                          }));
        // Longer than the new content "first", so a write that did not cut the old file would
        // leave a tail behind.
        WritePersistent("CSV/one.txt", "an older and longer content");
        // The order matters: the package path is set first, then the persistent path is worked out
        // anew, and only then is the manager created.
        plaf::Application::SetPackagePath(package);
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        plaf::GameObject* holder = plaf::GameObject::Create("unpacking");
        auto* unpacking = holder->AddComponent<DownLoadManager>();  // reads the package's address
        unpacking->DoStep(DownLoadStep::DLS_Initialize);
        ASSERT_TRUE(StepUntil([&] { return unpacking->IsState(DownLoadState::DLS_S_Finished); }, 30));
        EXPECT_TRUE(unpacking->IsStep(DownLoadStep::DLS_Initialize));

        EXPECT_EQ(ReadPersistent("version.txt"), list);  // the package list becomes the local list
        EXPECT_EQ(ReadPersistent("CSV/one.txt"), "first");
        EXPECT_EQ(ReadPersistent("Other/two.txt"), "second!");
        EXPECT_FALSE(PersistentExists("data.zip"));       // unpacked, then deleted
        EXPECT_FALSE(PersistentExists("Gui/gui.plaf3d"));  // bundles stay in the package
        // Only data.zip counts, with its listed 40 bytes; the bundle's 100 are left out because it
        // is not copied.
        EXPECT_FLOAT_EQ(unpacking->m_fTotalSizeCount.load(), 40);
        // The 5 bytes of "first" and the 7 of "second!". This counts unpacked bytes while the
        // total counts listed archive sizes, so the two need not meet at the end.
        EXPECT_FLOAT_EQ(unpacking->m_fCurSizeCount.load(), 12);  // the unpacked bytes
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, ""), 0u);

        std::vector<std::string> writes;
        // The path follows "write file" directly, and those are 10 characters, hence the cut at
        // 10.
        for (const auto& e : log.Entries())
            if (e.text.rfind("write file", 0) == 0) writes.push_back(e.text.substr(10));
        // The list is written before the archive. The unpacked files do not appear here, since
        // unpacking logs no such line for them.
        EXPECT_EQ(writes, (std::vector<std::string>{PersistentFile("version.txt"), PersistentFile("data.zip")}));
        plaf::GameObject::DestroyImmediate(holder);
    }
}

TEST_F(DownLoadStepTest, ARetryBeforeThePackageListArrivedFetchesTheListAgain) {
    dm->DoStep(DownLoadStep::DLS_Initialize);  // no package yet: the list cannot be read
    ASSERT_TRUE(StepUntil([&] { return dm->m_bNeedRetry.load(); }, 30));
    // The state stays at the check, which tells a later retry that the list is still to be
    // fetched.
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Check));
    WriteZip(packagePath, json::array({{{"name", "assets/version.txt"}, {"text", VersionLine("a.zip", "", 1, 3, 0)}},
                                       {{"name", "assets/a.zip"}, {"zip", json::array({{{"name", "a.txt"}, {"text", "a"}}})}}}));
    // The wait below also ends on this flag, so a value left from the first try would end it at
    // once.
    dm->m_bNeedRetry = false;
    // Had this gone straight to the transfers, the step would have had no files to fetch and could
    // have ended with nothing unpacked; a.txt and version.txt below rule that out.
    dm->BeginFinishDefault();  // the retry prompt's button
    ASSERT_TRUE(StepUntil([&] { return dm->IsState(DownLoadState::DLS_S_Finished) || dm->m_bNeedRetry.load(); }, 30));
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Initialize));
    EXPECT_EQ(ReadPersistent("a.txt"), "a");
    EXPECT_TRUE(PersistentExists("version.txt"));
}

TEST_F(DownLoadStepTest, WifiAndSizePrompts) {
    int runs = 0, quits = 0;
    UpdateHooks::Get().QuitGame = [&] { ++quits; };

    // The action runs inside the call, so the count is already 1 on the next line.
    DownLoadManager::CheckWifiAndDo([&] { ++runs; });  // on Wi-Fi: at once, no box
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TopMessageBox(), nullptr);

    AppGame::NetWorkWifi = false;
    DownLoadManager::CheckWifiAndDo([&] { ++runs; });
    MessageBox* box = TopMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Description.Get()->Text(), "T1026");
    EXPECT_EQ(ButtonCaptions(box), (std::vector<std::string>{"T1020", "T1021"}));  // left goes on, right quits
    Step();
    ASSERT_TRUE(ClickBoxButton("T1020"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(quits, 0);

    // The size is given in bytes and shown in MiB with two decimals: 3.5 * 1024 * 1024 becomes
    // "3.50".
    DownLoadManager::ShowSizeAndDo(3.5f * 1024 * 1024, [&] { ++runs; });
    box = TopMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Description.Get()->Text(), "T1025 3.50");
    Step();
    ASSERT_TRUE(ClickBoxButton("T1021"));
    // The right button quits without running the action, so the count stays at 2.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(quits, 1);
}

// popNetChoice tells whether the prompt is up, not whether it has been shown: it is true while the
// box is open and false after either button.
TEST_F(DownLoadStepTest, NetChoiceShowsOncePerRunEvenWhenCancelled) {
    int hints = 0;
    UpdateHooks::Get().EndTutorialHint = [&] { ++hints; };
    dm->PopNetChoice();
    MessageBox* box = TopMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Description.Get()->Text(), "T1015");
    EXPECT_TRUE(dm->popNetChoice);
    EXPECT_EQ(hints, 1);
    Step();
    ASSERT_TRUE(ClickBoxButton(DataManager::GetCommandName(CommandName::eCancel)));
    EXPECT_FALSE(dm->popNetChoice);
    EXPECT_FALSE(dm->m_bChoiceNetSilence.load());
    // Cancelling keeps the background transfer stopped and gives no permission for mobile data.
    EXPECT_TRUE(dm->m_bStopSilenceDown.load());

    // The second call opens no box and does not end the tutorial hint again, so the count of hints
    // stays at 1.
    dm->PopNetChoice();
    EXPECT_EQ(TopMessageBox(), nullptr);
    EXPECT_FALSE(dm->popNetChoice);
    EXPECT_EQ(hints, 1);
}

TEST_F(DownLoadStepTest, NetChoiceOkAllowsMobileData) {
    // The stop is set beforehand, so the last check shows that the OK button lifts it; otherwise
    // it might just be the starting value.
    dm->StopSilenceDown();
    dm->PopNetChoice();
    Step();
    ASSERT_TRUE(ClickBoxButton(DataManager::GetCommandName(CommandName::eOK)));
    EXPECT_TRUE(dm->m_bChoiceNetSilence.load());
    EXPECT_FALSE(dm->popNetChoice);
    EXPECT_FALSE(dm->m_bStopSilenceDown.load());
}

TEST_F(DownLoadStepTest, ForcedDownloadPromptByType) {
    // Other types only record the level.
    dm->PopForceDownLoad(2, 33);
    // The level is stored for prompting types too, as the 30 further down shows.
    EXPECT_EQ(dm->m_nCurForceDownLoadLevel.load(), 33);
    EXPECT_EQ(TopMessageBox(), nullptr);
    EXPECT_FALSE(dm->popForceDown);
    EXPECT_FALSE(dm->m_bStopSilenceDown.load());

    // Type 1: stops the background transfer; the only button goes to the forced download.
    dm->PopForceDownLoad(1, 30);
    MessageBox* box = TopMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Description.Get()->Text(), "T1016");
    EXPECT_EQ(ButtonCaptions(box), std::vector<std::string>{DataManager::GetCommandName(CommandName::eOK)});
    // The box cannot be closed in another way, so the player cannot get past it without the button
    // that starts the forced download.
    EXPECT_FALSE(box->CanClose);
    EXPECT_TRUE(dm->popForceDown);
    EXPECT_TRUE(dm->m_bStopSilenceDown.load());
    EXPECT_EQ(dm->m_nCurForceDownLoadLevel.load(), 30);
    Step();
    ASSERT_TRUE(ClickBoxButton(DataManager::GetCommandName(CommandName::eOK)));
    EXPECT_FALSE(dm->popForceDown);
    EXPECT_TRUE(dm->m_bForceDownLoad.load());
    // The button hands over through the app object: these two fields say where the update is
    // entered and that all resources are wanted.
    EXPECT_EQ(app->m_UpdatePlace, AppGame::UPDATEPLACE::UP_ROLE_SELECT);
    EXPECT_EQ(app->m_DownType, AppGame::CLIENTRESTYPE::ALL);
}

// Type 0 shows the same kind of prompt, but its button also clears the hero once, with false for
// the reconnect argument, and marks a change of role. The forced download is set as with type 1.
TEST_F(DownLoadStepTest, ForcedDownloadTypeZeroLogsOut) {
    std::vector<bool> cleared;
    UpdateHooks::Get().HeroClear = [&](bool reconnect) { cleared.push_back(reconnect); };
    dm->PopForceDownLoad(0, 25);
    Step();
    ASSERT_TRUE(ClickBoxButton(DataManager::GetCommandName(CommandName::eOK)));
    EXPECT_EQ(cleared, std::vector<bool>{false});
    EXPECT_TRUE(app->m_isChangeRole);
    EXPECT_TRUE(dm->m_bForceDownLoad.load());
    EXPECT_FALSE(dm->popForceDown);
}

// The gate waits a while after a stop before it starts the thread again. The rows check that
// nothing has ended after 4.9 seconds and that an allowed step is over by 6.1, so the delay must
// fall in between.
TEST_F(DownLoadStepTest, BackgroundStepResumesOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool wifi, choice, force, popForce;
        bool resumes;
    };
    // Wi-Fi is on in both forced-download rows, so only the flag under test can hold the step
    // back.
    const std::vector<Case> cases = {
        {"Wi-Fi", true, false, false, false, true},
        {"mobile network with the player's permission", false, true, false, false, true},
        {"mobile network without permission", false, false, false, false, false},
        {"during a forced download", true, false, true, false, false},
        {"while the forced-download prompt is up", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plaf::DeviceInfo::Current().networkWifiOrLan = c.wifi;
        dm->m_bChoiceNetSilence = c.choice;
        dm->m_bForceDownLoad = c.force;
        dm->popForceDown = c.popForce;
        // The manager is shared by the rows, so the step is set again here: a row that resumed has
        // left it at DLS_Finished.
        dm->DoStep(DownLoadStep::DLS_Silence);  // empty list: a resumed step ends at once
        dm->StopSilenceDown();
        // The waiting time counts from this value, so setting it to the present gives each row the
        // full delay.
        dm->m_fLastSilenceDownTime = static_cast<float>(plaf::Clock::AppTime());  // stopped just now
        StepSeconds(4.9, 0.1);
        EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Silence));
        EXPECT_TRUE(WaitReal([&] { return !dm->IsSilenceThreadRunning(); }));
        StepSeconds(1.0, 0.1);
        // Frames run on the test's clock but the thread in real time, so its end is awaited before
        // the next frames let the manager notice it and move on.
        EXPECT_TRUE(WaitReal([&] { return !dm->IsSilenceThreadRunning(); }));
        StepSeconds(0.2, 0.1);
        // Rows that may not resume must not have reached the last step in the same time.
        EXPECT_EQ(dm->IsStep(DownLoadStep::DLS_Finished), c.resumes);
    }
}

TEST_F(DownLoadStepTest, TheEndOfTheBackgroundStepWritesTheFlag) {
    plaf::Application::SetVersion("1.2.3", 7);
    app->m_DownType = AppGame::CLIENTRESTYPE::ALL;
    dm->SetWorldDbVersion(7);
    // The client and server versions differ on purpose: a stamp taken from the client version
    // would read -1 and not 120.
    dm->SetClientVersion(DownLoadStep::DLS_EnterDown, -1);
    dm->SetServerVersion(DownLoadStep::DLS_EnterDown, 120);
    dm->DoStep(DownLoadStep::DLS_Silence);
    // The end of the transfer is set by hand, so a single frame is enough to make the manager
    // close the step and write the flag.
    dm->m_nState = DownLoadState::DLS_S_Finished;
    Step();
    EXPECT_TRUE(dm->IsStep(DownLoadStep::DLS_Finished));
    EXPECT_TRUE(dm->IsState(DownLoadState::DLS_S_Finished));
    // The wanted resource type becomes the one the client has only now that the background files
    // are done.
    EXPECT_EQ(app->m_ClientResType, AppGame::CLIENTRESTYPE::ALL);
    std::string bytes = ReadPersistent("RawFile.flag");
    // The file is decoded from its raw bytes, so the check covers what the next start would read
    // and not just the manager's fields.
    RawFileFlag flag = RawFileFlag::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(flag.stamp, 120);  // nothing left in the background: the server version
    // The flag keeps the resource type as a number; ALL is stored as 2.
    EXPECT_EQ(flag.resType, 2);
    EXPECT_EQ(flag.appVersion, "1.2.3");
    EXPECT_EQ(flag.worldDbVersion, 7);
}

} // namespace
} // namespace updtest
