// The chat router's client-side commands on the stepped clock: each command of a whisper-channel
// line against the frame driver, the built-in main view's frame-rate label and object, the hero
// controller's object tree, the loader's idle bundles, the collection stand-in and the camera
// cull switch; the "s" hook, the no-command prompt, the chat interval's refusal, and the
// configured pass phrase that switches the debug download mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/SettingsHooks.h"
#include "features/activities/views/ActivityViewClasses.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/quests/npc/NpcClasses.h"
#include "features/social/ChatHooks.h"
#include "hud/HostingPanelStandIns.h"
#include "frontend/settings/GameSetting.h"
#include "handlers/TeamSocialFixture.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/MemoryCollection.h"
#include "platform/Settings.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"

namespace chatcommandstest {

namespace {

using ChatDef::ChannelType;

constexpr const char* kPhrase = "0123456789abcdefghijABCDEFGHIJ0123456789";

// The router with its "s" hook recorded.
class RecordingRouter : public ChatSocialHandler {
public:
    // Replaces the hook with a recorder, so a test can see exactly how a line was split into
    // command and parameter, including parts that are empty.
    void ParseSeizesCmd(const std::string& cmd, const std::string& par) override { seizes.emplace_back(cmd, par); }
    std::vector<std::pair<std::string, std::string>> seizes;
};

// Sets up the parts of the client that a command can reach and keeps a handle on each one, so a
// test can check the part that changes and also those that must not.
class ChatCommandsTest : public socialtest::TeamSocialTest {
protected:
    // The view classes are registered before MainView is pushed, because the form's nested cells
    // are built from them. The settings are reset as well, since they are shared and would carry
    // over from other tests.
    void SetUp() override {
        TeamSocialTest::SetUp();
        HudModule::Install();
        ActivityViewClasses::Register();
        OperatingClasses::Register();  // the main view's operating cells
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        NpcClasses::Register();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        GameSetting::ResetInstance();
        plaf::Settings::Clear();
        // The cast gives null if the form could not be built, so a test that uses the view has to
        // check it first.
        view = dynamic_cast<MainView*>(Main().PushForm("MainView", nullptr));
        Step();
        // A parent and one child, both on the hero layer, so that a command which moved only the
        // top object would be noticed.
        heroTree = plaf::GameObject::Create("hero", root);
        plaf::GameObject::Create("model", heroTree);
        heroTree->SetLayer(HeroLayer());
        heroTree->Child(0)->SetLayer(HeroLayer());
        // The hooks capture this fixture. They read allow and heroTree at the time of the call, so
        // a test can change allow between two lines.
        fills.Fill(ChatHooks::Get().CanSendMessage, [this] { return allow; });
        fills.Fill(ChatHooks::Get().HeroControllerObject, [this] { return heroTree; });
        fills.Fill(SettingsHooks::Get().SetSceneCull, [this](bool on) { culls.push_back(on); });
    }
    // The hooks are cleared first because they point into this fixture, and the HUD module is
    // uninstalled before the base fixture is taken down.
    void TearDown() override {
        fills.ClearAll();
        plaf::Settings::Clear();
        GameSetting::ResetInstance();
        HudModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        // Gives the no-command prompt a text that the tests can look for in the log.
        texts.push_back(Text(ChatSocialHandler::kNoCommandText, "no such command"));
    }
    static int HeroLayer() { return plaf::LayerMask::NameToLayer("MyHeroLayer"); }
    static int HiddenLayer() { return plaf::LayerMask::NameToLayer("UnActiveGUILayer"); }
    bool FpsLabelShown() const { return view->lbl_fps->GetGameObject()->ActiveSelf(); }
    // Sends one line as a whisper to guid 77 and then steps once, so that queued work is done
    // before the checks. A msgBoxType of 0 asks for no prompt.
    void Say(const std::string& line, uint32_t msgBoxType = 0) {
        router.SendChatMessage(ChannelType::tWhisper, ObjGUID(77), line, false, msgBoxType);
        Step();
    }
    // One idle bundle on the loader's wait list.
    void AddIdleBundle() {
        // The bundle sits on the wait list until something unloads it, so an empty list afterwards
        // shows that the command did so.
        auto ref = std::make_shared<AssetBundleRef>();
        ref->assetBundleFileName = "Creature/idle_01";
        rm->AddWaitDisposeAssetBundle(ref);
    }

    plaf::HookFills fills;
    RecordingRouter router;
    MainView* view = nullptr;
    plaf::GameObject* heroTree = nullptr;
    bool allow = true;
    std::vector<bool> culls;
};

TEST_F(ChatCommandsTest, EachCommandActsOnlyOnItsOwnPartOfTheClient) {
    ASSERT_NE(view, nullptr) << Logged();
    ASSERT_NE(view->lbl_fps.Get(), nullptr);
    // Each row states the expected state of all the parts, not only of the one its command is for,
    // so a side effect elsewhere fails the row.
    struct Case {
        const char* line;
        int frameRate;           // the target frame rate after the line (30 before)
        bool togglesFps;         // the frame-rate flag and label switch
        bool hidesHero;          // the hero's tree moves to the hidden layer
        bool mainViewStays;      // the main view's object stays active
        bool unloads;            // the idle bundle is unloaded
        int collections;         // full collections asked for
        std::vector<bool> culls; // cull switches
        std::vector<std::pair<std::string, std::string>> seizes;
    };
    // Frame rates are held between 5 and 60, and "fps" without exactly one number switches the
    // label instead. The zero in ".gc 0" is compared as text, since ".gc 00" asks for a full
    // collection. "showself" matches by prefix but ".closeui" only as a whole. The plain
    // ".closeui" has to stay last, because nothing turns the main view on again.
    const std::vector<Case> cases = {
        {"fps 120", 60, false, false, true, false, 0, {}, {}},
        {"fps 1", 5, false, false, true, false, 0, {}, {}},
        {"fps 45", 45, false, false, true, false, 0, {}, {}},
        {"fps", 30, true, false, true, false, 0, {}, {}},
        {"fps x", 30, true, false, true, false, 0, {}, {}},
        {"fps 1 2", 30, true, false, true, false, 0, {}, {}},
        {"fpsabc", 30, true, false, true, false, 0, {}, {}},
        {"fps ", 30, true, false, true, false, 0, {}, {}},
        {"showselfX", 30, false, true, true, false, 0, {}, {}},
        {".closeui ", 30, false, false, true, false, 0, {}, {}},
        {".gc", 30, false, false, true, false, 0, {}, {}},
        {".gc 0", 30, false, false, true, true, 0, {}, {}},
        {".gc 00", 30, false, false, true, false, 1, {}, {}},
        {".gc 0 0", 30, false, false, true, false, 0, {}, {}},
        {".effect cull 0", 30, false, false, true, false, 0, {false}, {}},
        {".effect cull 3", 30, false, false, true, false, 0, {true}, {}},
        {".effect cull x", 30, false, false, true, false, 0, {}, {}},
        {".effect foo 1", 30, false, false, true, false, 0, {}, {}},
        {"cull x", 30, false, false, true, false, 0, {}, {}},
        {"s a", 30, false, false, true, false, 0, {}, {{"a", ""}}},
        {"s a b c", 30, false, false, true, false, 0, {}, {{"a", "b"}}},
        {"s", 30, false, false, true, false, 0, {}, {}},
        {"s  b", 30, false, false, true, false, 0, {}, {{"", "b"}}},
        {".closeui", 30, false, false, false, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Frame rate, bundle and hero layer are put back for each row. The frame-rate flag is not,
        // so it is compared with its value just before the line.
        driver->SetTargetFrameRate(30);
        AddIdleBundle();
        const bool fpsBefore = app->isShowFps;
        const int collectionsBefore = plaf::MemoryCollection::Requests();
        culls.clear();
        router.seizes.clear();
        heroTree->SetLayer(HeroLayer());
        plaf::UiTools::SetLayerRecursively(*heroTree, HeroLayer());

        Say(c.line);

        // The line, its target and its channel are stored even when the line turns out to be a
        // command.
        EXPECT_EQ(router._message, c.line);
        EXPECT_EQ(router._guidTo, ObjGUID(77));
        EXPECT_EQ(router._messageType, ChannelType::tWhisper);
        EXPECT_EQ(driver->TargetFrameRate(), c.frameRate);
        EXPECT_EQ(app->isShowFps, c.togglesFps ? !fpsBefore : fpsBefore);
        EXPECT_EQ(FpsLabelShown(), app->isShowFps);
        const int heroLayer = c.hidesHero ? HiddenLayer() : HeroLayer();
        EXPECT_EQ(heroTree->Layer(), heroLayer);
        EXPECT_EQ(heroTree->Child(0)->Layer(), heroLayer) << "the whole tree";
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), c.mainViewStays);
        EXPECT_EQ(rm->WaitDisposeList().empty(), c.unloads);
        EXPECT_EQ(plaf::MemoryCollection::Requests() - collectionsBefore, c.collections);
        EXPECT_EQ(culls, c.culls);
        EXPECT_EQ(router.seizes, c.seizes);
        // Removes the bundle that a row left waiting; otherwise the next row would begin with two.
        rm->ClearAllWaitAssetBundle();
    }
    // The first line hides the tree and the second brings it back. The rows above also hid it once
    // and then reset its layers by hand, so the switch has to go by the tree's current layer to
    // end up visible.
    Say("showself");
    Say("showself");
    EXPECT_EQ(heroTree->Layer(), HeroLayer()) << "a second showself shows the model again";
    EXPECT_EQ(Logged().find("prompt: "), std::string::npos) << "msgBoxType 0: no prompt";
}

// The interval check comes before everything else: while it refuses, neither commands nor storing
// nor the prompt may happen, even with msgBoxType 1.
TEST_F(ChatCommandsTest, ARefusedIntervalStopsEveryStepAndOnlyANonCommandPromptsWhenAsked) {
    allow = false;
    driver->SetTargetFrameRate(30);
    // Four commands and one ordinary line, so both the command path and the prompt path are tried
    // while refused.
    for (const char* line : {"fps 50", "fps", ".effect cull 1", "s a", "hello"}) Say(line, 1);
    EXPECT_EQ(driver->TargetFrameRate(), 30);
    EXPECT_FALSE(app->isShowFps);
    EXPECT_TRUE(culls.empty());
    EXPECT_TRUE(router.seizes.empty());
    EXPECT_TRUE(router._message.empty()) << "nothing is stored";
    EXPECT_EQ(router._guidTo, ObjGUID());
    EXPECT_EQ(Logged().find("prompt: "), std::string::npos);

    allow = true;
    // Both lines ask for a prompt. "fps 50" is a command and gets none; "hello" is not, and brings
    // up the text added in AddTables.
    Say("fps 50", 1);
    EXPECT_EQ(Logged().find("prompt: "), std::string::npos) << "a command prompts nothing";
    Say("hello", 1);
    EXPECT_NE(Logged().find("prompt: no such command"), std::string::npos) << Logged();
}

TEST_F(ChatCommandsTest, TheConfiguredPassPhraseSwitchesTheDebugModeWithoutWritingTheSettings) {
    GameSetting& setting = GameSetting::Instance();
    const bool before = setting.m_DebugDownMode_save;
    // The setting is still empty here, so a line that contains the phrase is treated like any
    // other text.
    Say(std::string("x ") + kPhrase + " y");
    EXPECT_EQ(setting.m_DebugDownMode_save, before) << "no phrase is configured by default";
    EXPECT_FALSE(setting.mDirty);

    plaf::Settings::Set(ChatSocialHandler::kPassPhraseSetting, kPhrase);
    // The phrase may stand anywhere in the line, here with text on both sides. The switch changes
    // the value in memory and marks the settings dirty, but writes no file.
    Say(std::string("x ") + kPhrase + " y");
    EXPECT_EQ(setting.m_DebugDownMode_save, !before);
    EXPECT_TRUE(setting.mDirty) << "marked for the next save";
    EXPECT_FALSE(std::filesystem::exists(ResourcePath::GetPersistentPath() + "GameSetting.ini")) << "not written now";
    Say(std::string("again") + kPhrase);
    EXPECT_EQ(setting.m_DebugDownMode_save, before) << "each line switches it";

    const bool fpsBefore = app->isShowFps;
    // The line begins with "fps", so it is handled as a command and the phrase inside it is not
    // acted on: the label switches, the debug mode does not.
    Say(std::string("fps") + kPhrase);
    EXPECT_EQ(setting.m_DebugDownMode_save, before) << "a command line never switches it";
    EXPECT_NE(app->isShowFps, fpsBefore);
    // Dropping the first character leaves 39 of the 40, and a partial match must not count.
    Say(std::string(kPhrase).substr(1));
    EXPECT_EQ(setting.m_DebugDownMode_save, before) << "only the whole phrase";
    // The lines above contained the phrase several times, so this checks that none of them was
    // copied into the log.
    for (const plaf::LogEntry& e : log.Entries()) EXPECT_EQ(e.text.find(kPhrase), std::string::npos) << e.text;
}

} // namespace

} // namespace chatcommandstest
