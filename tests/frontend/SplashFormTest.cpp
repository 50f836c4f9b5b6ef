// The start-up splash from its built-in template on the stepped clock: the picture from the
// package's raw folder fading in and out around the waits for the package file list, idle
// resources and the network, the built-in picture when the package has none, the
// unreachable-network box, and the font texture prepared at opening.
#include "app/AppUiHooks.h"
#include "frontend/FrontendModule.h"
#include "frontend/SplashForm.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Utf8Encode.h"
#include "resources/AndroidApKFiles.h"
#include "resources/ResourceManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "update/UpdateTestSupport.h"

namespace {

// Puts the frontend module and a resource manager on the update fixture. Tests write the package
// first, then call Open, then advance time with Frames, because the window reads its picture from
// the package while opening.
class SplashFormTest : public updtest::UpdateTest {
protected:
    void SetUp() override {
        FrontendModule::Install();
        // Records the requested window names instead of opening them, so the hand-over can be
        // checked without running the next window.
        AppUiHooks::Get().PushMainForm = [this](const std::string& name) { pushed.push_back(name); };
        rm = appRoot->AddComponent<ResourceManager>();
    }
    void TearDown() override {
        // The slot's lambda captures this fixture, so it must not outlive it.
        AppUiHooks::Get().PushMainForm = nullptr;
        FrontendModule::Uninstall();
    }
    void WritePackage(bool withPicture) {
        nlohmann::json entries = {{"assets/version.txt", ""}};
        // The picture is 64 by 32, far from the screen's size, so a widget of 1920 by 1080 cannot
        // have taken its size from the file.
        if (withPicture) entries["assets/splash.png"] = {{"png", {64, 32}}};
        updtest::RunCommand("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_bundle.py package " +
                   updtest::Quote(packagePath) + " " + updtest::Quote(nlohmann::json{{"entries", entries}}.dump()));
    }
    // Opens the window and runs frames (without time passing) until the picture is loaded.
    SplashForm* Open() {
        // The Ref turns false when the window is destroyed, which is how the tests see that it has
        // closed.
        splash = plaf::Ref<SplashForm>(dynamic_cast<SplashForm*>(CodeShare::UIMainLayer::Instance()->PushForm("SplashForm", nullptr)));
        EXPECT_TRUE(splash);
        if (!splash) return nullptr;
        EXPECT_TRUE(WaitReal([this] { return splash->m_loadFinish; }));
        pushed.clear();  // the application root's own opening of the update window
        return splash.Get();
    }
    // At the default step, 20 frames make one second of stepped time, so 5 frames are 0.25 s.
    void Frames(int count, double each = 0.05) {
        for (int i = 0; i < count; ++i) Step(each);
    }
    // Only for an open window, since it reads through splash.
    float Alpha() const { return splash->m_TexSplash->Alpha(); }

    ResourceManager* rm = nullptr;
    plaf::Ref<SplashForm> splash;
    std::vector<std::string> pushed;
};

// Follows m_curStep from 1 to 4, holding back each condition until the step that waits for it has
// been seen to wait.
TEST_F(SplashFormTest, ThePictureFadesInWaitsHoldsFadesOutAndHandsOverToTheUpdateWindow) {
    plaf::LogCapture log;
    WritePackage(true);
    ASSERT_NE(Open(), nullptr);
    // The capture starts before Open, so it also sees what the window logs while opening.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "FontTexture:Width256,FontTexture:Height256"), 1u);
    plaf::TextureWidget* picture = splash->m_TexSplash.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->textureName, "splash.png");
    EXPECT_TRUE(picture->GetGameObject()->ActiveSelf());
    EXPECT_EQ(picture->width, 1920) << "sized to the screen in the window's units";
    EXPECT_EQ(picture->height, 1080);

    // The fade-in takes 0.5 s: five frames of 0.05 s give an alpha of one half, and five more
    // complete it.
    Frames(5);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Step 1 waits for the package file list.
    Frames(4);
    // No AndroidApKFiles component exists yet, so passing time alone does not move the window on.
    EXPECT_EQ(splash->m_curStep, 1);
    appRoot->AddComponent<AndroidApKFiles>();
    ASSERT_TRUE(WaitReal([this] { return splash->m_curStep == 2; }));
    // Step 2 waits for an idle resource manager.
    WritePersistent("Texture/busy.plaf3d", "");
    rm->LoadObjectBundle("Texture/busy", "busy", std::make_shared<LoadFinishedProcessor>());
    // The load may already be over by now, in which case there is no busy state to look at. The
    // zero step runs a frame without adding to the hold time.
    if (!rm->IsLoadFinish()) {
        Step(0);
        EXPECT_EQ(splash->m_curStep, 2);
    }
    ASSERT_TRUE(WaitReal([this] { return splash->m_curStep == 3; }));
    // At least the hold, then the fade-out.
    Frames(9);
    // After 0.45 s the picture is still held, and two frames later, at 0.55 s, the fade-out has
    // begun.
    EXPECT_EQ(splash->m_curStep, 3);
    Frames(2);
    EXPECT_EQ(splash->m_curStep, 4);
    Frames(5);
    // The bounds are wide because only a fade in progress matters here, not its exact frame.
    // Nothing may be pushed before the window has closed.
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    EXPECT_TRUE(pushed.empty());
    Frames(8);
    EXPECT_FALSE(splash) << "destroyed on closing";
    EXPECT_EQ(pushed, std::vector<std::string>{"ResUpdateForm"});
}

// The missing picture is logged once and is no failure: the template's own widget becomes the
// current one and runs through the same steps.
TEST_F(SplashFormTest, WithoutAPictureTheBuiltInOneShowsAndAnEmptyNextPlaceCloses) {
    plaf::LogCapture log;
    WritePackage(false);
    appRoot->AddComponent<AndroidApKFiles>();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "load splash error:"), 1u);
    ASSERT_EQ(splash->m_TexSplashs.size(), 1u);
    plaf::TextureWidget* builtIn = splash->m_TexSplashs[0].Get();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(splash->m_TexSplash.Get(), builtIn);
    EXPECT_EQ(builtIn->textureName, "BuiltIn/Texture/splash");
    EXPECT_TRUE(builtIn->GetGameObject()->ActiveSelf());
    // An empty next place closes the window when the first picture has faded out.
    splash->m_TexSplashs.push_back({});
    // The window may be gone by the time the condition is evaluated, so it is tested before
    // m_curStep is read. The assertion after it tells the two outcomes apart.
    ASSERT_TRUE(StepUntil([this] { return !splash || splash->m_curStep == 4; }));
    ASSERT_TRUE(splash);
    // Eleven frames are 0.55 s, just over the half second of a fade.
    Frames(11);
    EXPECT_FALSE(splash);
    EXPECT_EQ(pushed, std::vector<std::string>{"ResUpdateForm"});
}

// The package file list is there from the start, so the network is what keeps the window in step
// 2.
TEST_F(SplashFormTest, AnUnreachableNetworkShowsOneBoxWhoseOnlyWayOnIsToQuit) {
    WritePackage(true);
    appRoot->AddComponent<AndroidApKFiles>();
    plaf::DeviceInfo::Current().networkReachable = false;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return splash->m_bTryConnection; }));
    auto* main = CodeShare::UIMainLayer::Instance();
    Frames(4);
    ASSERT_TRUE(main->IsTopmostFormByName("MessageBox"));
    // Taken from the top form, so the assertion before it must hold or this would be the splash's
    // own object.
    plaf::GameObject* box = main->TopForm()->GetGameObject();
    EXPECT_EQ(box->FindByPath("Scroll/Description")->GetComponent<plaf::Label>()->Text(), "当前网络不可用");
    // The network coming back changes nothing.
    plaf::DeviceInfo::Current().networkReachable = true;
    // One second with the network back: the step stays at 2 and the same box stays open.
    Frames(20);
    EXPECT_EQ(splash->m_curStep, 2);
    EXPECT_TRUE(main->IsTopmostFormByName("MessageBox")) << "shown once, still there";
    plaf::GameObject* button = box->FindByPath("ButtonPanel")->Child(0);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetComponentInChildren<plaf::Label>()->Text().find("退出"), std::string::npos);
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    // The click path uses the name read from the button itself, so the test does not depend on how
    // the box names its buttons.
    ASSERT_TRUE(script.RunText("click MessageBox/ButtonPanel/" + button->Name() + "\nwait 0.1\n")) << script.Error();
    EXPECT_TRUE(driver->QuitRequested());
}

// The side starts at 256 and doubles until whole square cells of the font size can hold all
// characters. At size 18 a row of 256 holds 14 cells, so 14 times 14 fits 196 characters and the
// 197th forces 512. At size 32, 300 characters exceed the 256 cells of a 512 texture and need
// 1024.
TEST(DynamicFontTest, TheTextureDoublesUntilEveryCharacterFitsAsACell) {
    struct Case {
        int characters, size, side;
    } cases[] = {{0, 18, 256}, {196, 18, 256}, {197, 18, 512}, {64, 32, 256}, {65, 32, 512}, {300, 32, 1024}};
    for (const Case& c : cases) {
        plaf::DynamicFont font;
        std::string text;
        // Consecutive code points from U+4E00 give that many different characters, each three
        // bytes in UTF-8, so counting bytes instead of characters would fail the table.
        for (int i = 0; i < c.characters; ++i) plaf::AppendUtf8(text, 0x4E00 + i);
        font.RequestCharactersInTexture(text + text, c.size);  // repeats count once
        EXPECT_EQ(font.TextureWidth(), c.side) << c.characters << " at " << c.size;
        EXPECT_EQ(font.TextureHeight(), c.side);
    }
}

} // namespace
