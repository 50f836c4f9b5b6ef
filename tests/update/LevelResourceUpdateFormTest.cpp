// The level resource window against the loopback update site on the fake clock: the
// comparison, the downloads one after the other with the local list rewritten after each,
// the flag and the way back to the login window, the reduced set's skipped files, a file
// whose digest never matches, and a site name that leaves the data folder.
#include <algorithm>
#include <cctype>
#include <set>

#include "app/AppWorldHooks.h"
#include "app/SceneHooks.h"
#include "app/SessionHooks.h"
#include "platform/BundleTree.h"
#include "ui/FormRegister.h"
#include "update/LevelResourceUpdateForm.h"
#include "update/RawFileFlag.h"
#include "update/UpdateSiteTest.h"
#include "update/UpdateUi.h"

namespace updtest {
namespace {

using Step = LevelResourceUpdateForm::CheckStep;

// The window's template: the form with its label, confirm button and reward grid.
const char* const kTemplate = R"({
  "name": "LevelResourceUpdateForm", "layer": 8,
  "components": [
    {"class": "Panel", "fields": {"depth": 0}},
    {"class": "LevelResourceUpdateForm", "fields": {
      "GridRward": {"ref": "Rewards", "component": "UIItemGrid"},
      "m_loadingtext": {"ref": "LoadingText", "component": "Label"},
      "m_confirm": {"ref": "Confirm", "component": "Button"}
    }}
  ],
  "children": [
    {"name": "Rewards", "layer": 8,
     "components": [{"class": "UIItemGrid", "fields": {"m_template": {"ref": "Rewards/Cell"}}}],
     "children": [{"name": "Cell", "layer": 8, "components": [{"class": "UIItemSlot"}]}]},
    {"name": "LoadingText", "layer": 8, "components": [{"class": "Label"}]},
    {"name": "Confirm", "layer": 8, "components": [{"class": "Button"}]}
  ]
})";

// The login window the level window returns to.
class StandInLoginForm : public CodeShare::Form {};

// Opens the real window from the JSON template on top of the update site fixture. The tests then
// drive it by a click or by StartCheckRes and watch the requests, the data folder, the flag and
// the form on top.
class LevelResourceUpdateFormTest : public UpdateSiteTest {
protected:
    void SetUp() override {
        UpdateSiteTest::SetUp();
        RegisterUpdateUi();
        plaf::ComponentFactory::Instance().Register<StandInLoginForm>("StandInLoginForm");
        // The login window is supplied as a ready object, not as JSON. It stays inactive because
        // it serves only as the template that LoadTemplate hands out under "LoginForm".
        loginTemplate = plaf::GameObject::Create("LoginForm");
        loginTemplate->SetActive(false);
        loginTemplate->AddComponent<plaf::Panel>();
        loginTemplate->AddComponent<StandInLoginForm>();
        // These two numbers come back in the flag file: 7 as its stamp when no background file is
        // left, 3 as its database version.
        dm->SetServerVersion(DownLoadStep::DLS_EnterDown, 7);
        dm->SetWorldDbVersion(3);
        // Both types start at the reduced set, so a later ALL can only come from the confirm and
        // from the finished check.
        app->m_DownType = AppGame::CLIENTRESTYPE::LV20;
        app->m_ClientResType = AppGame::CLIENTRESTYPE::LV20;
        // Pushed last: opening the form calls LoadTemplate and needs the classes registered above.
        // The cast gives null if another class was built, and the assertion then keeps the test
        // body from running.
        window = dynamic_cast<LevelResourceUpdateForm*>(
            CodeShare::UIMainLayer::Instance()->PushForm("LevelResourceUpdateForm", nullptr));
        ASSERT_NE(window, nullptr);
    }

    // A FormTemplate carries either a parsed prefab or an existing object, with the other member
    // null. Names not known here go on to UpdateTest.
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (name == "LevelResourceUpdateForm")
            return CodeShare::FormTemplate{
                std::make_shared<plaf::Prefab>(name, plaf::ParseTemplateTree(nlohmann::json::parse(kTemplate), name)),
                nullptr};
        if (name == "LoginForm") return CodeShare::FormTemplate{nullptr, loginTemplate};
        return UpdateTest::LoadTemplate(name);
    }

    // Publishes `files` (name -> content) and the site list `lines`.
    void Publish(const std::vector<std::pair<std::string, std::string>>& files, const std::string& lines) {
        // The list is taken as given and not derived from the files, so a test can publish a wrong
        // digest or name a file that the site lacks.
        for (const auto& [name, content] : files) WriteSiteFile(name, content);
        WriteSiteFile("version.txt", lines);
    }
    // The short line form, without step and order.
    static std::string Line3(const std::string& name, const std::string& md5, size_t size) {
        return name + "," + md5 + "," + std::to_string(size) + "\n";
    }
    // Gives an empty name while no form is open, so a wait for "LoginForm" simply goes on.
    std::string TopName() const {
        CodeShare::Form* top = CodeShare::UIMainLayer::Instance()->TopForm();
        return top ? top->GetGameObject()->Name() : "";
    }
    // The GET paths of the site's folder in arrival order.
    std::vector<std::string> SiteGets() const {
        // Keeps only GET requests, so any other method the client sends does not disturb the order
        // checks.
        std::vector<std::string> out;
        for (const auto& r : peer->Requests())
            if (r.method == "GET") out.push_back(r.path);
        return out;
    }
    bool Idle() const { return window->m_CheckStep == Step::ECheckNone; }
    // Decode throws on a short or damaged file, so a test that reads a half-written flag fails
    // here and not in a later comparison.
    RawFileFlag ReadFlag() const {
        std::string bytes = ReadPersistent(RawFileFlag::FileName);
        return RawFileFlag::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }

    plaf::GameObject* loginTemplate = nullptr;
    // Not owned. It has to be fetched again through Instance() once the login window has replaced
    // this form.
    LevelResourceUpdateForm* window = nullptr;
};

TEST_F(LevelResourceUpdateFormTest, OpensWithItsConfirmButtonAndTheKindOfTheLevelWindow) {
    EXPECT_EQ(LevelResourceUpdateForm::Instance(), window);
    EXPECT_EQ(window->GetFormType(), CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE);
    EXPECT_EQ(CodeShare::FormRegister::mapFormNameStr().at("LevelResourceUpdateForm"),
              CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE);
    EXPECT_TRUE(window->m_confirm->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->m_loadingtext->GetGameObject()->ActiveSelf());
    // This flag picks the way back after a check: true leads to the login window, false to a
    // log-out and the login scene.
    EXPECT_TRUE(window->m_ParentIsRoleSelect);
    // The grid is filled during an update, so one step has to run before the cells are counted.
    Step();
    // Its redraw fills the reward grid with eight cells.
    size_t cells = 0;
    plaf::GameObject* rewards = window->GridRward->GetGameObject();
    // The grid's template cell is itself a child of Rewards, so only active children count as
    // shown cells.
    for (size_t i = 0; i < rewards->ChildCount(); ++i) cells += rewards->Child(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(cells, 8u);
    // The template's close button.
    EXPECT_FALSE(window->ReceiveUiMessage("OnClickElsewhere", nullptr));
    // A handled message answers true and an unknown one false; the form is then expected to be
    // closed after one more step.
    EXPECT_TRUE(window->ReceiveUiMessage("OnClickClose", nullptr));
    Step();
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(LevelResourceUpdateFormTest, ConfirmFetchesTheChangedFilesInOrderAndReturnsToTheLoginWindow) {
    // Four contents of different lengths, so a mixed-up file shows in the sizes as well as in the
    // bytes.
    const std::string a = Pattern(1500, 1), c = Pattern(700, 2), d = Pattern(2100, 3), e = Pattern(40, 4);
    // Local: a.bin older, d.bin with the same digest in capitals, e.bin current.
    std::string upperD = Md5Hex(d);
    // toupper is undefined for negative values, hence the step through unsigned char.
    for (char& ch : upperD) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Only the list is written, not the files it names. e.bin is therefore absent from the folder
    // and still must not be fetched, which shows that the choice rests on comparing the two lists.
    // d.bin differs from the site's line only in the case of its digest, and that is enough to
    // fetch it again.
    WritePersistent("version.txt", VersionLine("dir/a.bin", Md5Hex("old"), 3, 3, 0) + VersionLine("d.bin", upperD, 2100, 5, 2) +
                                       VersionLine("e.bin", Md5Hex(e), 40, 3, 0));
    // With e.bin skipped, the site's list leaves a, c, d, and this is the order in which the
    // downloads must run.
    Publish({{"dir/a.bin", a}, {"c.bin", c}, {"d.bin", d}, {"e.bin", e}},
            VersionLine("dir/a.bin", Md5Hex(a), 1500, 3, 0) + VersionLine("e.bin", Md5Hex(e), 40, 3, 0) +
                VersionLine("c.bin", Md5Hex(c), 700, 5, 1) + VersionLine("d.bin", Md5Hex(d), 2100, 5, 2));

    // No step runs between the click and the checks below, so the change to ALL and the swap of
    // button and text must happen inside the click itself.
    plaf::UiInput::Click(window->m_confirm->GetGameObject());
    EXPECT_EQ(app->m_DownType, AppGame::CLIENTRESTYPE::ALL);
    EXPECT_FALSE(window->m_confirm->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(window->m_loadingtext->GetGameObject()->ActiveSelf());

    // After every stored file the local list is one the download manager reads, holding
    // the files stored so far.
    std::vector<std::string> stored;
    std::set<std::string> lists;
    // The condition runs again and again while the window works, so it doubles as a probe: it
    // notes each file when it first appears and collects each distinct text of the local list.
    ASSERT_TRUE(StepRealUntil([&] {
        for (const char* name : {"dir/a.bin", "c.bin", "d.bin"})
            if (std::find(stored.begin(), stored.end(), name) == stored.end() && PersistentExists(name))
                stored.push_back(name);
        FileHeadInfoMap local;
        DownLoadManager::ParseVersionFile(ReadPersistent("version.txt"), local);
        // The old list has three names. Updating a.bin and d.bin replaces their lines and keeps
        // the count at 3; only c.bin is new and raises it to 4. A list caught half-written would
        // break this count.
        EXPECT_EQ(local.size(), 3u + (local.Contains("c.bin") ? 1u : 0u)) << ReadPersistent("version.txt");
        lists.insert(ReadPersistent("version.txt"));
        return TopName() == "LoginForm";
    }));
    EXPECT_EQ(stored, (std::vector<std::string>{"dir/a.bin", "c.bin", "d.bin"}));
    EXPECT_EQ(lists.size(), 4u);  // the old list and one after each file
    EXPECT_EQ(SiteGets(), (std::vector<std::string>{SitePath("version.txt"), SitePath("dir/a.bin"), SitePath("c.bin"),
                                                   SitePath("d.bin")}));
    EXPECT_EQ(ReadPersistent("dir/a.bin"), a);
    EXPECT_EQ(ReadPersistent("d.bin"), d);
    // Replaced entries keep their old places, so d.bin stays second, now with the site's
    // lower-case digest, and the new c.bin goes to the end.
    EXPECT_EQ(ReadPersistent("version.txt"),
              VersionLine("dir/a.bin", Md5Hex(a), 1500, 3, 0) + VersionLine("d.bin", Md5Hex(d), 2100, 5, 2) +
                  VersionLine("e.bin", Md5Hex(e), 40, 3, 0) + VersionLine("c.bin", Md5Hex(c), 700, 5, 1));
    EXPECT_EQ(window->m_AllNeedDownFiles, 3);
    // The total is kept in KB and the progress in bytes: 4300 / 1024, about 4.2, against 4300. The
    // unchanged e.bin counts in neither.
    EXPECT_FLOAT_EQ(window->_sumCount, (1500 + 700 + 2100) / 1024.0f);
    EXPECT_FLOAT_EQ(window->_hasDownloadCount, 1500 + 700 + 2100);

    RawFileFlag flag = ReadFlag();
    EXPECT_EQ(flag.stamp, 7);  // no background file left: the step's server version
    EXPECT_EQ(flag.resType, static_cast<int32_t>(AppGame::CLIENTRESTYPE::ALL));
    EXPECT_EQ(flag.appVersion, plaf::Application::VersionName());
    EXPECT_EQ(flag.worldDbVersion, 3);
    EXPECT_EQ(app->m_ClientResType, AppGame::CLIENTRESTYPE::ALL);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "StartCheckRes:ALL"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "m_DownType:ALL"), 4u);
}

TEST_F(LevelResourceUpdateFormTest, TheReducedSetSkipsItsLevelFilesAndThreeFieldLinesAreRead) {
    struct Case {
        AppGame::CLIENTRESTYPE downType;
        std::vector<std::string> fetched;
    };
    const std::string x = Pattern(100, 5), y = Pattern(200, 6);
    // Nothing but the name marks a file of the reduced set here: "map_20LV.bin" is left out under
    // LV20 and fetched under ALL.
    Publish({{"map_20LV.bin", x}, {"y.bin", y}}, Line3("map_20LV.bin", Md5Hex(x), 100) + Line3("y.bin", Md5Hex(y), 200));
    for (const Case& c : {Case{AppGame::CLIENTRESTYPE::LV20, {"y.bin"}},
                          Case{AppGame::CLIENTRESTYPE::ALL, {"map_20LV.bin", "y.bin"}}}) {
        SCOPED_TRACE(static_cast<int>(c.downType));
        // Both files and the local list of the first pass must go, or the second pass would find
        // y.bin already recorded and not ask for it.
        std::filesystem::remove_all(persistent);
        std::filesystem::create_directories(persistent);
        peer->ClearRequests();
        app->m_DownType = c.downType;
        // Calls the check directly, because the confirm button would first set the type to ALL and
        // the LV20 row would test nothing.
        window->StartCheckRes();
        ASSERT_TRUE(StepRealUntil([&] { return TopName() == "LoginForm"; }));
        std::vector<std::string> gets = SiteGets();
        // Must hold before the erase below, which is undefined on an empty vector.
        ASSERT_FALSE(gets.empty());
        gets.erase(gets.begin());  // the list
        std::vector<std::string> expected;
        for (const std::string& name : c.fetched) expected.push_back(SitePath(name));
        EXPECT_EQ(gets, expected);
        // A three-field line is recorded with step and order 0.
        FileHeadInfoMap local;
        DownLoadManager::ParseVersionFile(ReadPersistent("version.txt"), local);
        ASSERT_TRUE(local.Contains("y.bin"));
        // The local list is always written with five fields, since this parser skips three-field
        // lines; the missing two are filled with 0.
        EXPECT_EQ(*local.Find("y.bin"), (FileHeadInfo{"y.bin", Md5Hex(y), 200, 0, 0}));
        RawFileFlag flag = ReadFlag();
        EXPECT_EQ(flag.resType, static_cast<int32_t>(c.downType));
        // The finished check has put the login window in place of this one, so the form is opened
        // again and the pointer renewed for the next pass.
        CodeShare::UIMainLayer::Instance()->SwitchFormOnce("LevelResourceUpdateForm");
        window = LevelResourceUpdateForm::Instance();
        ASSERT_NE(window, nullptr);
    }
}

TEST_F(LevelResourceUpdateFormTest, AFileThatNeverMatchesItsDigestStopsTheCheckWithTheStoredFilesRecorded) {
    const std::string good = Pattern(300, 7);
    // The listed size 22 is the true length of bad.bin's text, so the digest alone is wrong.
    // good.bin comes first and is complete before the trouble starts.
    Publish({{"good.bin", good}, {"bad.bin", "not what the list says"}},
            VersionLine("good.bin", Md5Hex(good), 300, 3, 0) + VersionLine("bad.bin", Md5Hex("other"), 22, 3, 0));
    window->StartCheckRes();
    // The fifth request alone is not the end: _www must also be clear, which means that its answer
    // has been dealt with.
    ASSERT_TRUE(StepRealUntil([&] { return Gets("bad.bin") == 5 && !window->_www; }, 30));
    std::string lastText = window->m_loadingtext->Text();
    // Ten more seconds would bring out a sixth request or a changed text if the window still
    // retried.
    StepSeconds(10);
    EXPECT_EQ(Gets("bad.bin"), 5u);
    EXPECT_EQ(window->m_loadingtext->Text(), lastText);
    // The check stays in its download step and does not return to ECheckNone, and the window stays
    // on top.
    EXPECT_EQ(window->m_CheckStep, Step::EDownRes);
    EXPECT_EQ(TopName(), "LevelResourceUpdateForm");
    EXPECT_EQ(ReadPersistent("good.bin"), good);
    EXPECT_FALSE(PersistentExists("bad.bin"));
    // The flag is written only when a check completes, so a stopped one must not leave it behind.
    EXPECT_FALSE(PersistentExists("RawFile.flag"));
    // Because good.bin is already recorded, a later check has only bad.bin left to fetch.
    EXPECT_EQ(ReadPersistent("version.txt"), VersionLine("good.bin", Md5Hex(good), 300, 3, 0));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "error:MD5"), 5u);
}

TEST_F(LevelResourceUpdateFormTest, ASiteNameLeavingTheDataFolderIsRefused) {
    const std::string ok = Pattern(64, 8);
    Publish({{"ok.bin", ok}}, Line3("../x.bin", Md5Hex("x"), 1) + Line3("ok.bin", Md5Hex(ok), 64));
    // Puts a real file where "../x.bin" leads from the site's folder. A request for it would
    // succeed, so its absence below comes from the refusal and not from a failed download.
    WriteFile(siteDir + "/qir_hotfix/x.bin", "x");
    window->StartCheckRes();
    // The refused entry is skipped and does not stop the check: ok.bin is still fetched and the
    // login window reached.
    ASSERT_TRUE(StepRealUntil([&] { return TopName() == "LoginForm"; }));
    EXPECT_EQ(ReadPersistent("ok.bin"), ok);
    // Two levels are checked because parent_path() of a path ending in a slash only drops that
    // slash: "/t/p/" gives "/t/p", while "/t/p" gives "/t". One of the two lines therefore looks
    // in the folder above the data folder either way.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(persistent).parent_path().parent_path() / "x.bin"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(persistent).parent_path() / "x.bin"));
    // The name is turned down before anything is requested, not merely when the file would be
    // stored.
    EXPECT_EQ(peer->Requests("/qir_hotfix/x.bin").size(), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "refused file name \"../x.bin\""), 1u);
    // The refused name must not enter the local list either, or it would count as an installed
    // file.
    EXPECT_EQ(ReadPersistent("version.txt").find("../x.bin"), std::string::npos);
}

TEST_F(LevelResourceUpdateFormTest, WithoutTheCharacterSelectParentItLogsOutToTheLoginScene) {
    // All four hooks write into this one list, so it shows their order across the session, world
    // and scene code.
    std::vector<std::string> calls;
    SessionHooks::Get().Shutdown = [&] { calls.push_back("shutdown"); };
    // Records the argument too: the log-out must clear the hero with `reconnect` false.
    AppWorldHooks::Get().HeroClear = [&](bool reconnect) { calls.push_back(reconnect ? "hero clear true" : "hero clear"); };
    SceneHooks::Get().ClearGameStateMap = [&] { calls.push_back("clear map"); };
    SceneHooks::Get().EnterLoginSceneInternal = [&] { calls.push_back("login scene"); };
    // Nothing to fetch: the local list already holds the site's file.
    WritePersistent("version.txt", VersionLine("x.bin", Md5Hex("x"), 1, 3, 0));
    // The site's line has three fields and the local one five, with step 3. Equal digests still
    // make the file current, so the differing step does not cause a download, and no x.bin is
    // published to serve one.
    Publish({}, Line3("x.bin", Md5Hex("x"), 1));
    window->m_ParentIsRoleSelect = false;
    window->OnClickConfirm();
    // The login scene is the last call of the log-out, so once it has been seen the list is
    // complete.
    ASSERT_TRUE(StepRealUntil([&] { return !calls.empty() && calls.back() == "login scene"; }));
    // The confirm and the check close the connection, then the log-out.
    EXPECT_EQ(calls, (std::vector<std::string>{"shutdown", "shutdown", "clear map", "shutdown", "hero clear",
                                               "login scene"}));
    // The flag is written even when nothing had to be fetched, and it records the wider set.
    EXPECT_EQ(ReadFlag().resType, static_cast<int32_t>(AppGame::CLIENTRESTYPE::ALL));
}

TEST(LevelResourceUpdateFormLists, ReadsThreeAndFiveFieldLinesKeepingTheFirstOfAName) {
    FileHeadInfoMap dict;
    // Unlike the five-field parser, this one also takes three-field lines and sets step and order
    // to 0. The four-field line and the blank one are skipped, the size "lots" reads as 0, and the
    // second a.bin neither replaces the first nor adds an entry, which leaves three.
    LevelResourceUpdateForm::ParseVersionFile("a.bin,m1,10\n"
                                              "b.bin,m2,20,5,4\r\n"
                                              "four,fields,1,2\n"
                                              "a.bin,m9,99\n"
                                              "c.bin,m3,lots\n"
                                              "\n",
                                              dict);
    ASSERT_EQ(dict.size(), 3u);
    // The entries come out in the order in which their names were first read.
    std::vector<FileHeadInfo> got(dict.begin(), dict.end());
    EXPECT_EQ(got[0], (FileHeadInfo{"a.bin", "m1", 10, 0, 0}));
    EXPECT_EQ(got[1], (FileHeadInfo{"b.bin", "m2", 20, 5, 4}));
    EXPECT_EQ(got[2], (FileHeadInfo{"c.bin", "m3", 0, 0, 0}));
}

TEST(LevelResourceUpdateFormLists, ProgressTextShowsDoneTotalAndThePercentWithTwoDecimals) {
    // The percentage is done / total * 100, so 2 of 4 gives 50.00; {0} and {1} are shown without
    // decimals.
    EXPECT_EQ(LevelResourceUpdateForm::ProgressText("{0}/{1} KB {2}%", 2, 4), "2/4 KB 50.00%");
    EXPECT_EQ(LevelResourceUpdateForm::ProgressText("{2}", 1, 3), "33.33");
    // A total of 0, when there is nothing to fetch, must give 0.00 and not the result of a
    // division by zero.
    EXPECT_EQ(LevelResourceUpdateForm::ProgressText("{2}", 0, 0), "0.00");
}

} // namespace
} // namespace updtest
