// The in-game settings window and its system settings view from the gui bundle that
// tests/fixtures/gen_bundle.py writes: the tab chosen by the open argument, the off-line
// hosting time, the events of the closing, the controls against the device settings and
// the exit buttons.
#include <filesystem>
#include <map>
#include <string>

#include "app/AppWorldHooks.h"
#include "app/FrameHooks.h"
#include "app/SceneHooks.h"
#include "frontend/LoginTestSupport.h"
#include "frontend/DevTeamInfoView.h"
#include "frontend/SettingForm.h"
#include "frontend/PowerSavingForm.h"
#include "frontend/SystemSettingWindow.h"
#include "frontend/wupa_QualitySelectorForm.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/SavedSettings.h"
#include "frontend/settings/SettingsModule.h"
#include "net/PeerHarness.h"
#include "platform/Audio.h"
#include "platform/Bundle.h"
#include "platform/ComponentFactory.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcesModule.h"
#include "resources/ResourcePath.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiScript.h"
#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "net/GameSession.h"

namespace logintest {
namespace {

using Next = SettingForm::NextTableOfSetting;
using Quality = GameSetting::PictureQuality;

// A stand-in off-line hosting view: it keeps its open argument.
class StandInHostingView : public CodeShare::Form {
public:
    // any_cast on a pointer gives null when the argument holds something other than a bool, so a
    // null parameter or another type leaves the list as it was. A test can therefore tell "opened
    // with false" from "opened without a bool".
    void SetupArg(const CodeShare::FormParamterPtr& p) override {
        Form::SetupArg(p);
        if (const bool* arg = p ? std::any_cast<bool>(&p->mArg0) : nullptr) opened.push_back(*arg);
    }
    // Static, so the values can still be read after the view itself has gone. It also carries over
    // from one test to the next, which is why a test clears it before it opens the view.
    static inline std::vector<bool> opened;
};

// Fixture shared by the settings, quality selector and credits tests. Forms come from the
// generated gui bundle through LoadTemplate, texts and the player-count range from a small DBMgr.
// A usual test sets GameSetting, calls Open, works the controls through view, calls Close and then
// reads SettingEvents and visibleChecks.
class SettingFormTest : public LoginTest {
protected:
    // The base fixture comes first, because LoadRange puts a database of its own in db and the
    // hook below counts the base's recorded events.
    void SetUp() override {
        LoginTest::SetUp();
        SettingsModule::Install();
        LoadRange({5, 30});
        gui = uitest::GuiBundle();
        // Stores how many events had been delivered when the check ran, not just that it ran. An
        // entry of 0 means the check came before the first event since the list was last cleared.
        FrameHooks::Get().CheckPlayerVisible = [this] { visibleChecks.push_back(events.size()); };
        plaf::Audio::Instance().Reset();
    }
    // The hook set in SetUp captures this fixture, so the hooks are cleared while it still exists.
    // The base is torn down last, mirroring SetUp.
    void TearDown() override {
        FrameHooks::Get().Clear();
        SettingsModule::Uninstall();
        gui.reset();
        LoginTest::TearDown();
    }
    // Looks a form up in a fixed order: the two names built by hand here, then the gui bundle,
    // then the base fixture. A template carries either a prefab, in the first slot, or a ready
    // game object, in the second; the other slot stays null.
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        // The auto-fight tab's and the hang-up window's classes live in the player control:
        // stand-ins take their place.
        if (name == "AotoFightingWind") {
            plaf::GameObject* tab = plaf::GameObject::Create(name);
            // Switched off before the panel and the form go onto it, as with the hosting view
            // below, so the template itself is not an active form.
            tab->SetActive(false);
            tab->AddComponent<plaf::Panel>();
            tab->AddComponent<CodeShare::TableForm>();
            return CodeShare::FormTemplate{nullptr, tab};
        }
        if (name == "OffLineOnHookView") {
            // A function-local static is initialised once, so the class is registered a single
            // time per process, however many tests ask for this template.
            static const bool registered = [] {
                plaf::ComponentFactory::Instance().Register<StandInHostingView>("StandInHostingView");
                return true;
            }();
            (void)registered;
            plaf::GameObject* view = plaf::GameObject::Create("OffLineOnHookView");
            view->SetActive(false);
            view->AddComponent<plaf::Panel>();
            view->AddComponent<StandInHostingView>();
            return CodeShare::FormTemplate{nullptr, view};
        }
        // gui is null until SetUp has assigned it and again after TearDown has reset it; a form
        // asked for at such a time falls through to the base fixture.
        if (gui && gui->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)), nullptr};
        return LoginTest::LoadTemplate(name);
    }
    // The texts of the window and global value 139 (the player-count range).
    void LoadRange(std::vector<uint32_t> range) {
        auto text = [](uint32_t id, const std::string& t) {
            // The key holds 1 in its upper 32 bits and the text's id in the lower ones: id 2118
            // becomes 4294967296 + 2118 = 4294969414. The ull is needed, since shifting a 32-bit 1
            // by 32 is undefined. All three languages get the same text, so the checks do not
            // depend on which one is in use.
            return json{{"stringID", (1ull << 32) | id}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}};
        };
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"string_text_list", json::array({text(2118, "c2118 {0}"), text(17617, "c17617"), text(2110, "c2110 {0}")})},
                                 {"GlobalValue", json::array({{{"Id", 139}, {"u32Vals", range}}})}});
    }
    // Runs UI script text on the stepped clock, so "wait 0.1" passes fake time. What a dump
    // command prints is appended to dumps. A failing script makes the assertion return from this
    // helper alone; the calling test is marked failed but goes on.
    void Script(const std::string& text) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        script.output = [this](const std::string& dump) { dumps.push_back(dump); };
        ASSERT_TRUE(script.RunText(text)) << script.Error();
    }
    // Pushes the window with the wanted tab as its argument and lets 0.2 s of frames pass before
    // the controls are read. view is the system settings tab whichever tab was asked for. Each
    // call points form and view at the new window, so pointers copied from an earlier one no
    // longer describe the current controls.
    void Open(Next next = Next::SheZhiWindow) {
        form = dynamic_cast<SettingForm*>(CodeShare::UIMainLayer::Instance()->PushForm(
            "SettingForm", std::make_shared<CodeShare::FormParamter>(next)));
        ASSERT_NE(form, nullptr);
        Script("wait 0.2\n");
        view = dynamic_cast<SystemSettingWindow*>(form->GetTable("SheZhiWindow"));
        ASSERT_NE(view, nullptr);
    }
    // Events and checks are emptied first, so what is read afterwards comes from the closing and
    // not from the opening or the flips. The wait gives queued events frames in which to be
    // delivered.
    void Close() {
        events.clear();
        visibleChecks.clear();
        form->SafeClose();
        Script("wait 0.1\n");
    }
    // The setting events raised, in order (74 to 83).
    std::vector<int> SettingEvents() const {
        std::vector<int> out;
        for (const auto& [type, params] : events)
            if (int t = static_cast<int>(type); t >= 74 && t <= 83) out.push_back(t);
        return out;
    }
    // Needs the settings window to be on top as well as not closed: with another form above it the
    // answer is false, even though the window still exists.
    bool IsOpen() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        return main->IsTopmostFormByName("SettingForm") && !main->TopForm()->IsClosed();
    }
    // Goes through SetValue, the same path as a user's change, so the view reacts and the setting
    // is written.
    static void Flip(const plaf::Ref<plaf::Toggle>& t) { t.Get()->SetValue(!t.Get()->Value()); }

    std::shared_ptr<plaf::AssetBundle> gui;
    SettingForm* form = nullptr;
    SystemSettingWindow* view = nullptr;
    std::vector<std::string> dumps;
    std::vector<size_t> visibleChecks;  // the number of events delivered at each check
};

// The hosting time arrives later than the window, so the test holds the answer back and runs it by
// hand: once with the window open, where the label must be filled, and once after the closing,
// where the form it was meant for has gone.
TEST_F(SettingFormTest, TheOpenArgumentPicksTheTabAndTheHostingAnswerFillsItsTime) {
    std::function<void()> answer;
    // Keeps the continuation instead of running it, which leaves the moment of the answer to the
    // test.
    FrontendHooks::Get().SendOnHookInfo = [&](std::function<void()> done) { answer = std::move(done); };
    FrontendHooks::Get().OnHookSurplusTime = [] { return std::string("01:30:00"); };
    Open(Next::AotoFightingWind);
    EXPECT_EQ(form->CurrentTable(), "AotoFightingWind");
    EXPECT_TRUE(form->autoSetting.Get()->Value());
    EXPECT_FALSE(form->gameSetting.Get()->Value());
    // Still empty although OnHookSurplusTime could already give a time: the label waits for the
    // answer.
    EXPECT_EQ(form->time_OffLineOnHook.Get()->Text(), "");
    ASSERT_TRUE(answer);
    answer();
    EXPECT_EQ(form->time_OffLineOnHook.Get()->Text(), "01:30:00");
    Script("click SettingForm/Tabs/gameSetting\nwait 0.1\n");
    EXPECT_EQ(form->CurrentTable(), "SheZhiWindow");
    Close();
    // An answer after the window has gone changes nothing.
    answer();

    // A second window in the same test shows that the tab follows the argument and not the tab
    // that was last in use.
    Open(Next::SheZhiWindow);
    EXPECT_EQ(form->CurrentTable(), "SheZhiWindow");
    EXPECT_TRUE(form->gameSetting.Get()->Value());
    EXPECT_FALSE(form->autoSetting.Get()->Value());
}

TEST_F(SettingFormTest, ClosingAnnouncesTheChangeAndEachChangedHideBitInOrder) {
    GameSetting& setting = GameSetting::Instance();
    setting.SetQuality(Quality::Custom);  // a redraw then leaves the hide bits as they are
    struct Case {
        const char* name;
        // Pointers to members, because the view does not exist yet when the table is built and
        // each Open makes a new one. view->*field picks the same toggle on the current view.
        std::vector<plaf::Ref<plaf::Toggle> SystemSettingWindow::*> flips;
        std::vector<int> raised;
    };
    using W = SystemSettingWindow;
    // Events compare the state at closing with the state at opening. Flipping the wing twice ends
    // where it began, so 74 comes alone; flipping it once adds 77. The cases share one
    // GameSetting, so the third starts with the wing as the second left it, and the lack of a 77
    // there shows that the comparison starts afresh with each window.
    const std::vector<Case> cases = {
        {"wing on and off", {&W::m_OtherWing, &W::m_OtherWing}, {74}},
        {"wing once", {&W::m_OtherWing}, {74, 77}},
        {"grass and players", {&W::m_SceneGrass, &W::m_OtherPlayer}, {74, 75, 83}},
        {"nothing", {}, {74}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        for (auto field : c.flips) Flip(view->*field);
        Close();
        EXPECT_EQ(SettingEvents(), c.raised);
        // Exactly one check per closing, and its entry is 0: it ran before even event 74 was
        // delivered. Handlers of these events can thus rely on the visibility being decided
        // already.
        ASSERT_EQ(visibleChecks.size(), 1u);
        EXPECT_EQ(visibleChecks[0], 0u) << "the players are decided again during the closing";
    }
    // Closing marks the settings as changed but does not write them, so the file must not exist at
    // this point.
    EXPECT_TRUE(setting.mDirty);
    EXPECT_FALSE(std::filesystem::exists(ResourcePath::GetPersistentPath() + "GameSetting.ini"));
}

// With the range 5 to 30 a count of 15 sits at (15 - 5) / (30 - 5) = 0.4. Dragging to 0.8 stores 5
// + 0.8 * 25 = 25. The label is text 2118 with the count in its placeholder.
TEST_F(SettingFormTest, TheSliderAndItsLabelFollowThePlayerCountRange) {
    GameSetting& setting = GameSetting::Instance();
    setting.SetQuality(Quality::Custom);
    setting.m_displayplayercount_save = 15;
    Open();
    EXPECT_FLOAT_EQ(view->m_showPlayerCount.Get()->Value(), 0.4f);
    EXPECT_EQ(view->m_lblPlayerCount.Get()->Text(), "c2118 15");
    view->m_showPlayerCount.Get()->SetValue(0.8f);
    EXPECT_FLOAT_EQ(setting.m_displayplayercount_save, 25.0f);
    EXPECT_EQ(view->m_lblPlayerCount.Get()->Text(), "c2118 25");
}

// An empty range shows the slider at its start, and a drag stores the range's start; fewer
// than two values make the range 0 to 0.
TEST_F(SettingFormTest, AnEmptyRangeShowsTheSliderAtItsStart) {
    GameSetting& setting = GameSetting::Instance();
    setting.SetQuality(Quality::Custom);
    setting.m_displayplayercount_save = 15;
    // A range of width 0 would divide by zero when the count is turned into a slider position, so
    // the position has to be fixed at 0. The other way needs no special case: 10 + 0.5 * 0 = 10.
    LoadRange({10, 10});
    Open();
    EXPECT_FLOAT_EQ(view->m_showPlayerCount.Get()->Value(), 0.0f);
    view->m_showPlayerCount.Get()->SetValue(0.5f);
    EXPECT_FLOAT_EQ(setting.m_displayplayercount_save, 10.0f);
}

// The single value 7 is used neither as the minimum nor as the maximum. Both ends become 0, which
// again is a range of width 0 and puts the slider at its start.
TEST_F(SettingFormTest, ARangeOfOneValueIsZeroToZero) {
    GameSetting::Instance().SetQuality(Quality::Custom);
    LoadRange({7});
    Open();
    EXPECT_EQ(view->m_minPlayerCount, 0u);
    EXPECT_EQ(view->m_maxPlayerCount, 0u);
    EXPECT_FLOAT_EQ(view->m_showPlayerCount.Get()->Value(), 0.0f);
}

// Opening the window (its redraw sets every control) leaves every stored setting as it was,
// also a player count outside the slider's range [5, 30].
TEST_F(SettingFormTest, OpeningTheWindowWritesNoSettingBack) {
    GameSetting& setting = GameSetting::Instance();
    // Takes the settings through WriteSavedSettings and keeps each member's text by name.
    // Comparing two such maps covers whatever the writer emits, so a setting added there is
    // compared without a change to this test.
    auto stored = [&setting] {
        std::map<std::string, std::string> values;
        const SettingsNode all = WriteSavedSettings(setting, GameSetting::SavedSettings());
        for (const auto& [name, node] : all.Members()) values[name] = node.Value();
        return values;
    };
    // The counts are picked around the slider's range. 60 lies above 30 and 2 below 5, so a slider
    // held to its range could not hand them back unchanged if the redraw stored its value. 12.5
    // lies inside, at (12.5 - 5) / 25 = 0.3.
    const struct {
        const char* what;
        Quality quality;
        float playerCount;  // set after the preset; 0 keeps the preset's
    } cases[] = {{"High: 60 players", Quality::High, 0},
                 {"Medium", Quality::Medium, 0},
                 {"Low", Quality::Low, 0},
                 {"custom below the range", Quality::Custom, 2},
                 {"custom within the range", Quality::Custom, 12.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setting.SetQuality(c.quality);
        // Must follow SetQuality, since a preset brings its own player count and would overwrite
        // this one.
        if (c.playerCount > 0) setting.m_displayplayercount_save = c.playerCount;
        const std::map<std::string, std::string> before = stored();
        Open();
        // Compared before Close, so a difference can come from nothing but the opening and its
        // redraw.
        EXPECT_EQ(stored(), before);
        Close();
    }
}

TEST_F(SettingFormTest, TheRedrawShowsTheDeviceSettingsBack) {
    GameSetting& setting = GameSetting::Instance();
    setting.SetQuality(Quality::Custom);
    Open();
    // Monsters stay visible whatever the toggle says.
    view->m_Monster.Get()->SetValue(true);
    // A set bit in the mask means hidden. Switching the toggle on must leave the Monster bit
    // clear.
    EXPECT_FALSE(setting.m_hideSettings_save & static_cast<int32_t>(GameSetting::HideType::Monster));
    // Dirty(true) has redrawn by the time it returns, so the controls can be read without a frame
    // in between. The toggle is taken from the mask, where the bit is still clear, and so goes
    // back off.
    view->Dirty(true);
    EXPECT_FALSE(view->m_Monster.Get()->Value());

    // Low switches music and effects off: the audio toggles show "closed" and both
    // categories get volume 0.
    setting.m_musicVolumeOpen_save = setting.m_sfxVolumeOpen_save = true;
    // Both switches are on and both volumes are above 0 beforehand, so the closed toggles and the
    // zero volumes further down have to come from the change to Low.
    setting.m_volumeMusic_save = setting.m_volumeSoundEffect_save = 0.5f;
    view->Dirty(true);
    // The audio toggles show the opposite of the setting: an open music switch leaves m_closeMusic
    // off.
    EXPECT_FALSE(view->m_closeMusic.Get()->Value());
    view->m_lowQuality.Get()->SetValue(true);
    EXPECT_EQ(setting.GetQuality(), static_cast<uint8_t>(Quality::Low));
    // The quality is stored at once, but the view is only marked. Its controls follow in a later
    // frame, hence the wait before they are read.
    EXPECT_TRUE(view->IsDirty());
    Script("wait 0.1\n");
    EXPECT_FALSE(view->IsDirty()) << "the redraw writes nothing back and asks for no other redraw";
    EXPECT_TRUE(view->m_lowQuality.Get()->Value());
    EXPECT_FALSE(view->m_selfQuality.Get()->Value());
    EXPECT_TRUE(view->m_closeMusic.Get()->Value());
    EXPECT_TRUE(view->m_closeSound.Get()->Value());
    EXPECT_EQ(plaf::Audio::Instance().CategoryVolume("Musics"), 0.0f);
    EXPECT_EQ(plaf::Audio::Instance().CategoryVolume("Sounds"), 0.0f);

    // The hide section's button turns the custom quality on.
    Script("click SettingForm/Views/SheZhiWindow/Scroll/HideSection\nwait 0.1\n");
    EXPECT_EQ(setting.GetQuality(), static_cast<uint8_t>(Quality::Custom));
    EXPECT_TRUE(view->m_selfQuality.Get()->Value());
    // The audio toggles write the switches back.
    view->m_closeMusic.Get()->SetValue(false);
    // Inverted again on the way back: switching the "closed" toggle off switches the music on.
    EXPECT_TRUE(setting.m_musicVolumeOpen_save);
}

// The four buttons are tried in one window. pathOff keeps counting over the clicks, so 1 and then
// 2 show that both leaving the instance and quitting stop the hero's path.
TEST_F(SettingFormTest, TheExitButtons) {
    int pathOff = 0;
    FrontendHooks::Get().HeroPathMoveOff = [&] { ++pathOff; };
    // Map 0 stands for no hosting map: the hosting button then prompts text 17617 and leaves the
    // window open. OffLineHostingWithAMapOpensItsView covers the other branch.
    uint32_t hostingMap = 0;
    FrontendHooks::Get().OnHookMapId = [&] { return hostingMap; };
    Open();
    // Drops what the opening raised, so the single event counted below belongs to the click.
    events.clear();
    Script("click SettingForm/Buttons/TurnBackSelectRole_Road\nwait 0.1\n");
    EXPECT_EQ(pathOff, 1);
    EXPECT_EQ(Raised(MPETypes::EVENT_XUNLUEND).size(), 1u);

    // Emptied so that the one error line counted next is the one this click writes.
    log.Clear();
    Script("click SettingForm/Buttons/QuitGame\n");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "退出游戏"), 1u);
    EXPECT_EQ(pathOff, 2);

    Script("click SettingForm/Buttons/OffLineOnHook\nwait 0.1\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"c17617"}));
    EXPECT_TRUE(IsOpen());

    Script("click SettingForm/Buttons/CustomerService\nwait 0.1\n");
    EXPECT_TRUE(CodeShare::UIMainLayer::Instance()->IsTopmostFormByName("CustomerServiceForm"));
}

// Back to the character selection and back to the server list against the game-server peer.
TEST_F(SettingFormTest, LeavingTheGameOverTheGameServerConnection) {
    // The peer plays a recorded script and writes down the frames it receives; the test reads that
    // record instead of looking into the session.
    nettest::ScriptedPeer gs(nettest::ReadPeerScript("character_logout.json"));
    session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    // The session moves on only when it is updated, so the frame hook does so for the length of
    // this test.
    FrameHooks::Get().SessionUpdate = [this] { session->Update(); };
    int pathOff = 0, heroClears = 0, loginScenes = 0;
    FrontendHooks::Get().HeroPathMoveOff = [&] { ++pathOff; };
    AppWorldHooks::Get().HeroClear = [&](bool) { ++heroClears; };
    SceneHooks::Get().EnterLoginSceneInternal = [&] { ++loginScenes; };
    // Reads the record again on each call, since the peer keeps adding to it. The comma in the
    // searched text ends the number, so looking for 9 does not match 90.
    auto received = [&](int opcode) {
        for (const std::string& line : gs.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": " + std::to_string(opcode) + ",") != std::string::npos) return true;
        return false;
    };
    session->ConnectServer("127.0.0.1", gs.Port());
    // The peer's record comes in its own time: waited for in real time, the fake clock still.
    ASSERT_TRUE(WaitReal([&] { return received(9); })) << gs.Output();
    // The window is opened only once frame 9 is on record, so the button's request goes over a
    // connection the peer already knows.
    Open();
    Script("click SettingForm/Buttons/TurnBackSelectRole\n");
    EXPECT_EQ(pathOff, 1);
    // Opcode 22 on the peer's side proves that the request really left over the connection, which
    // a check inside the client could not show.
    ASSERT_TRUE(WaitReal([&] { return received(22); })) << gs.Output();

    GameSetting& setting = GameSetting::Instance();
    // Set to false first, so the true expected below must have been written by the click.
    setting.m_bAutoLogin = false;
    events.clear();
    // Going back to the server list sets both login flags, clears the hero once and enters the
    // login scene once, besides stopping the path as the other buttons do.
    Script("click SettingForm/Buttons/TurnBackSeverList\nwait 0.2\n");
    EXPECT_TRUE(setting.m_bAutoLogin);
    EXPECT_TRUE(setting.m_bAutoOpenServerList);
    EXPECT_EQ(heroClears, 1);
    EXPECT_EQ(loginScenes, 1);
    EXPECT_EQ(pathOff, 2);
    EXPECT_EQ(Raised(MPETypes::EVENT_XUNLUEND).size(), 1u);
    // The session is closed before the peer is asked to finish and to say whether its script went
    // through.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(gs.Finish()) << gs.Output();
    // These hooks refer to this test's local counters, so they are taken out before the counters
    // go out of scope.
    FrameHooks::Get().SessionUpdate = nullptr;
    AppWorldHooks::Get().Clear();
    SceneHooks::Get().Clear();
}

// With a hosting map the button leaves the settings for the hosting view.
TEST_F(SettingFormTest, OffLineHostingWithAMapOpensItsView) {
    FrontendHooks::Get().OnHookMapId = [] { return 12u; };
    // The list is static and may hold values from an earlier opening. Cleared here, the single
    // false at the end means one opening with the argument false.
    StandInHostingView::opened.clear();
    Open();
    Script("click SettingForm/Buttons/OffLineOnHook\nwait 0.2\n");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(CodeShare::UIMainLayer::Instance()->IsTopmostFormByName("OffLineOnHookView"));
    EXPECT_EQ(StandInHostingView::opened, std::vector<bool>{false});
}

// --- the power-saving screen and the quality selector ---

TEST_F(SettingFormTest, ThePowerSavingScreenGrowsAndClosesAtTheEleventhStep) {
    auto* main = CodeShare::UIMainLayer::Instance();
    auto* screen = dynamic_cast<PowerSavingForm*>(main->PushForm(PowerSavingForm::kName, nullptr));
    ASSERT_NE(screen, nullptr);
    Script("wait 0.1\n");
    EXPECT_EQ(screen->m_des.Get()->Text(), "c2110 1.5");
    // A window opened meanwhile goes beneath it.
    main->PushForm("CustomerServiceForm", nullptr);
    Script("wait 0.1\n");
    // The power-saving form stays on top although the other one was pushed later.
    EXPECT_EQ(main->TopForm(), screen);

    // RESETUI redraws at once.
    screen->img.Get()->GetGameObject()->SetActive(false);
    // Image and scale are put into a wrong state on purpose, so the redraw has something to
    // restore.
    screen->show.Get()->GetTransform().SetLocalScale({2, 2, 2});
    // Events are queued; the Step that follows delivers this one.
    bus->AddNewEvent(MPETypes::RESETUI);
    Step();
    EXPECT_TRUE(screen->img.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->show.Get()->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));

    // This event hides the image and starts the growth.
    bus->AddNewEvent(MPETypes::REFRESHIMAGE);
    Step();
    EXPECT_FALSE(screen->img.Get()->GetGameObject()->ActiveSelf());
    std::vector<float> scales{screen->show.Get()->GetTransform().LocalScale().x};
    // Bounded to 40 frames, so a form that does not close fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 40 && !screen->IsClosed(); ++frame) {
        Step();
        scales.push_back(screen->show.Get()->GetTransform().LocalScale().x);
    }
    ASSERT_TRUE(screen->IsClosed());
    // Eleven growths of 0.3 from a scale of 1 give 4.3. The tolerance allows for the rounding that
    // float additions collect.
    EXPECT_NEAR(screen->show.Get()->GetTransform().LocalScale().x, 1 + 0.3f * 11, 1e-4);
    // One growth of 0.3 per step.
    float last = 1;
    for (float x : scales) {
        // Growth does not have to come every frame, so equal neighbours are passed over. Two
        // growths within one frame would show as a difference of 0.6 and fail.
        if (x != last) {
            EXPECT_NEAR(x - last, 0.3f, 1e-4);
        }
        last = x;
    }
    // A further second in which a task left running would have gone on growing the image.
    StepSeconds(1);
    EXPECT_NEAR(screen->show.Get()->GetTransform().LocalScale().x, 1 + 0.3f * 11, 1e-4) << "the task ended with its window";
}

// Opens the selector on top of the settings fixture, whose gui bundle supplies the form.
class QualitySelectorTest : public SettingFormTest {
protected:
    // The argument travels as std::any and the form recognises a callback by its exact type.
    // Callers therefore wrap a lambda in ChoiceCallback; a bare lambda would be stored under its
    // own type and not be found. The wait lets the recommendation be applied before a test looks
    // at it.
    wupa_QualitySelectorForm* OpenSelector(std::any arg) {
        auto* selector = dynamic_cast<wupa_QualitySelectorForm*>(CodeShare::UIMainLayer::Instance()->PushForm(
            "wupa_QualitySelectorForm", std::make_shared<CodeShare::FormParamter>(std::move(arg))));
        Script("wait 0.1\n");
        return selector;
    }
    static bool MarkShown(wupa_QualitySelectorForm* s, size_t i) { return s->gbRecommendMarks[i].Get()->ActiveSelf(); }
};

// Opening already applies the recommended quality, here index 2, High, but m_bQualitySelected_save
// stays false until OK. The two states are separate: a quality can be in force without the player
// having chosen it.
TEST_F(QualitySelectorTest, OpeningAppliesTheRecommendationAndOkTheFirstToggleOn) {
    GameSetting& setting = GameSetting::Instance();
    int calls = 0;
    auto* selector = OpenSelector(wupa_QualitySelectorForm::ChoiceCallback([&] { ++calls; }));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->m_CurChoice, 2);
    EXPECT_TRUE(selector->togQuality[2].Get()->Value());
    EXPECT_EQ(setting.GetQuality(), static_cast<uint8_t>(Quality::High));
    EXPECT_FALSE(MarkShown(selector, 0));
    EXPECT_FALSE(MarkShown(selector, 1));
    EXPECT_TRUE(MarkShown(selector, 2));
    EXPECT_TRUE(setting.mDirty);
    EXPECT_FALSE(setting.m_bQualitySelected_save);

    // Low differs from the recommended High, so the stored value shows that OK takes the toggle
    // and not the recommendation.
    Script("click wupa_QualitySelectorForm/Toggles/Low\nclick wupa_QualitySelectorForm/btnOK\nwait 0.1\n");
    EXPECT_EQ(setting.GetQuality(), static_cast<uint8_t>(Quality::Low));
    EXPECT_TRUE(setting.m_bQualitySelected_save);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(selector->IsClosed());
}

TEST_F(QualitySelectorTest, WithNoToggleOnNothingIsSetAndTheCallbackStillRuns) {
    GameSetting& setting = GameSetting::Instance();
    int calls = 0;
    auto* selector = OpenSelector(wupa_QualitySelectorForm::ChoiceCallback([&] { ++calls; }));
    ASSERT_NE(selector, nullptr);
    // Index 2 is the toggle the opening switched on; with it off, no toggle is on.
    selector->togQuality[2].Get()->SetValue(false);
    // Medium differs from the High that the opening applied, so a write by OK would be noticed
    // whichever of the other two qualities it stored.
    setting.SetQuality(Quality::Medium);
    selector->OnClickOK();
    EXPECT_EQ(setting.GetQuality(), static_cast<uint8_t>(Quality::Medium));
    EXPECT_FALSE(setting.m_bQualitySelected_save);
    EXPECT_EQ(calls, 1);
}

// A string in place of the callback leaves _callBack empty, and OK must check for that before
// calling it. The quality stays High, as applied at the opening.
TEST_F(QualitySelectorTest, WithoutACallbackOkOnlyCloses) {
    auto* selector = OpenSelector(std::string("not a callback"));
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->_callBack);
    Script("click wupa_QualitySelectorForm/btnOK\nwait 0.1\n");
    EXPECT_TRUE(selector->IsClosed());
    EXPECT_EQ(GameSetting::Instance().GetQuality(), static_cast<uint8_t>(Quality::High));
}


// The credits over a table fixture, on the stepped clock: each row's texts by type 1034 to
// 1036 and its picture, a texture bundle "Texture/<name>" in the data folder.
class CreditsTest : public SettingFormTest {
protected:
    // appRoot and persistent come from the base fixture, so its SetUp has to run first.
    void SetUp() override {
        SettingFormTest::SetUp();
        ResourcesModule::Install();  // the texture widget's loader
        appRoot->AddComponent<ResourceManager>();
        std::filesystem::create_directories(persistent + "Texture");
        for (const char* name : {"dev_a", "dev_b"}) {
            // One bundle per picture, holding a single 64 by 64 texture of the same name. A row's
            // "credits/dev_a.png" finds it as "Texture/dev_a.plaf3d": folder and extension of the
            // row's path play no part.
            json spec{{"assets", json::array({{{"name", name}, {"kind", "texture"}, {"doc", {{"width", 64}, {"height", 64}}}}})}};
            // The JSON is full of double quotes, so both it and the path are quoted for the shell.
            updtest::RunCommand("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_bundle.py bundle " +
                                updtest::Quote(persistent + "Texture/" + name + ".plaf3d") + " " +
                                updtest::Quote(spec.dump()));
        }
    }
    void TearDown() override {
        ResourcesModule::Uninstall();
        SettingFormTest::TearDown();
    }
    // One credits row. from and to are seconds counted from the opening of the view.
    struct Row {
        uint32_t id;
        std::string picture;
        double from, to;
    };
    // Replaces the database with the credits and their texts alone, so the texts and the range
    // from LoadRange are no longer there. An empty list gives empty tables.
    void LoadCredits(const std::vector<Row>& rows) {
        json texts = json::array(), credits = json::array();
        for (const Row& r : rows) {
            const std::string n = std::to_string(r.id);
            // Each row gets three texts, keyed by type in the upper 32 bits and row id in the
            // lower: row 2 has "name2", "post2" and "dev2". The ull makes the shift a 64-bit one;
            // in 32 bits the type would be lost.
            for (auto [type, text] : {std::pair{1034ull, "name" + n}, {1035ull, "post" + n}, {1036ull, "dev" + n}})
                texts.push_back({{"stringID", (type << 32) | r.id}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}});
            credits.push_back({{"ID", r.id}, {"textureName", r.picture}, {"showTime", {r.from, r.to}}});
        }
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"string_text_list", texts}, {"DevTeamIntroduce", credits}});
    }
    // Uses EXPECT because gtest's fatal assertions cannot stand in a function that returns a
    // value. The caller gets the null and asserts on it.
    DevTeamInfoView* OpenCredits() {
        auto* v = dynamic_cast<DevTeamInfoView*>(CodeShare::UIMainLayer::Instance()->PushForm("DevTeamInfoView", nullptr));
        EXPECT_NE(v, nullptr);
        return v;
    }
    // Runs to `second` after the opening, one frame at a time.
    void RunTo(double second) {
        while (plaf::Time::RealtimeSinceStartup() - opened < second) Step();
    }
    // Puts name, post, developer and picture into one string, with "-" for a hidden picture, so a
    // cleared view reads "|||-". Needs credits to be set, which Open does.
    std::string Shown() const {
        const plaf::TextureWidget* picture = credits->m_showTexture.Get();
        const bool visible = picture->GetGameObject()->ActiveSelf();
        return credits->m_teamName.Get()->Text() + "|" + credits->m_teamPosts.Get()->Text() + "|" +
               credits->m_devName.Get()->Text() + "|" + (visible ? picture->textureName : "-");
    }
    // Hides the settings window's Open from the base fixture. The time is taken before the push,
    // so RunTo counts from the same moment as the rows' timetable.
    DevTeamInfoView* Open() {
        opened = plaf::Time::RealtimeSinceStartup();
        return credits = OpenCredits();
    }

    DevTeamInfoView* credits = nullptr;
    double opened = 0;
};

// Rows 1 and 2 meet at 3 s and must change over without a cleared frame; between rows 2 and 3 lies
// a real gap from 6 to 8 s, in which the view is empty.
TEST_F(CreditsTest, RowsFollowOnTheirTimetableWithAClearedGapOnlyBetweenSeparateRows) {
    LoadCredits({{1, "credits/dev_a.png", 0, 3}, {2, "credits/dev_b.png", 3, 6}, {3, "credits/dev_b.png", 8, 9}});
    ASSERT_NE(Open(), nullptr);
    RunTo(0.5);
    EXPECT_EQ(Shown(), "name1|post1|dev1|credits/dev_a.png");
    // The second row follows the first without a cleared frame.
    while (plaf::Time::RealtimeSinceStartup() - opened < 3.5) {
        // Looked at after every frame up to 3.5 s, because a single cleared frame at the change
        // would slip past checks at a few chosen times.
        Step();
        ASSERT_NE(credits->m_teamName.Get()->Text(), "") << "cleared between rows that meet";
    }
    EXPECT_EQ(Shown(), "name2|post2|dev2|credits/dev_b.png");
    // From 6 to 8 the view is cleared.
    RunTo(6.2);
    EXPECT_EQ(Shown(), "|||-");
    RunTo(7.9);
    EXPECT_EQ(Shown(), "|||-");
    // The third row has the second's picture: it shows again at once, without a fade or load.
    const plaf::TextureWidget* picture = credits->m_showTexture.Get();
    // Taken inside the gap, before row 3 starts. The same count at 8.5 s means that the picture
    // was not loaded again.
    const int loads = picture->ChangeCount();
    RunTo(8.05);
    EXPECT_TRUE(picture->GetGameObject()->ActiveSelf());
    // Only 0.05 s into the row the picture is already fully opaque, which leaves no room for a
    // fade.
    EXPECT_FLOAT_EQ(picture->Alpha(), 1.0f);
    RunTo(8.5);
    EXPECT_EQ(Shown(), "name3|post3|dev3|credits/dev_b.png");
    EXPECT_EQ(picture->ChangeCount(), loads);
    // The show has ended; the last row stays, and the dump shows the picture's path.
    RunTo(10);
    // At 10 s the last row, which ends at 9, is over and the task has finished by itself, with the
    // view still open.
    EXPECT_FALSE(credits->IsTaskRunning("RunShowDevTeamInfo"));
    Script("dump\n");
    ASSERT_FALSE(dumps.empty());
    EXPECT_NE(dumps.back().find("[Texture credits/dev_b.png]"), std::string::npos) << dumps.back();
}

TEST_F(CreditsTest, AMissingPictureKeepsTheLastAndAnEmptyTableShowsNothing) {
    // A local capture that hides the fixture's log, so the count below covers this test's own
    // messages.
    plaf::LogCapture log;
    LoadCredits({{1, "credits/dev_a.png", 0, 1}, {2, "credits/missing.png", 1, 2}});
    ASSERT_NE(Open(), nullptr);
    RunTo(1.6);
    // The texts move on to row 2 although its picture cannot be found, and the picture of row 1
    // stays.
    EXPECT_EQ(Shown(), "name2|post2|dev2|credits/dev_a.png");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "picture not found: credits/missing.png"), 1u);
    EXPECT_FLOAT_EQ(credits->m_showTexture.Get()->Alpha(), 1.0f) << "the fade comes back after a failed load";
    // The first view is closed, with a frame to finish in, before LoadCredits replaces the tables
    // it was reading.
    credits->OnClickClose();
    Step();

    LoadCredits({});
    ASSERT_NE(Open(), nullptr);
    RunTo(1);
    EXPECT_EQ(Shown(), "|||-");
    // Without rows the task ends by itself instead of waiting for a first one.
    EXPECT_FALSE(credits->IsTaskRunning("RunShowDevTeamInfo"));
}

TEST_F(CreditsTest, ClosingStopsEveryTaskOfTheView) {
    LoadCredits({{1, "credits/dev_a.png", 0, 3}, {2, "credits/dev_b.png", 3, 6}});
    ASSERT_NE(Open(), nullptr);
    RunTo(3.02);  // the second row's fades are running
    // Keeps hold of the view across the click that closes it, as its tasks and labels are read
    // afterwards.
    plaf::Ref<DevTeamInfoView> view(credits);
    Script("click DevTeamInfoView/btnClose\nwait 0.1\n");
    ASSERT_TRUE(view->IsClosed());
    EXPECT_FALSE(view->IsTaskRunning("RunShowDevTeamInfo"));
    // The closing may catch the text in the middle of a fade, so whatever it was then is kept. It
    // must still be there at 7 s, past the end of the last row at 6.
    const std::string post = view->m_teamPosts.Get()->Text();
    RunTo(7);
    EXPECT_EQ(view->m_teamPosts.Get()->Text(), post) << "no fade finished after the closing";
}

} // namespace
} // namespace logintest
