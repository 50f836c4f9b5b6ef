// The pieces around the windows: shared backgrounds with the hero's money, the full-screen
// fade, the start video, the UI height that follows the screen, and clipped effects.
#include <map>

#include "app/AppStart.h"
#include "app/MPEventArgs.h"
#include "app/StartUpHooks.h"
#include "data/ChequeType.h"
#include "data/ObjectDef.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/VideoPlayer.h"
#include "platform/TextureData.h"
#include "platform/ui/UiInput.h"
#include "ui/BackGroundAdd.h"
#include "ui/BackGroundWindow.h"
#include "ui/CharacterVideoForm.h"
#include "ui/UICameraAdaptation.h"
#include "ui/UISfxClip.h"
#include "ui/UiModule.h"
#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "ui/wupa_FadeView.h"

namespace uitest {
namespace {

class WindowPiecesTest : public UiTest {
protected:
    // The hero port and the hooks are global and hold lambdas that captured this fixture, so they
    // are emptied here, before the base destructor takes the driver and bus down. The screen size
    // is global too and would carry over into the next test.
    ~WindowPiecesTest() override {
        HeroPort::Get().Clear();
        UiHooks::Get().Clear();
        plaf::DeviceInfo::ResetToDefaults();
    }

    // A window of that kind whose child "bgAnchor" carries a BackGroundAdd for its panel.
    plaf::GameObject* AddWindowWithBackground(const std::string& name, int kind, int depthDiff) {
        plaf::GameObject* root = AddTestTemplate(name, kind);
        root->GetComponent<plaf::Panel>()->depth = 10;
        plaf::GameObject* anchor = plaf::GameObject::Create("bgAnchor", root);
        auto* add = anchor->AddComponent<CodeShare::BackGroundAdd>();
        add->m_parentPanel = root->GetComponent<plaf::Panel>();
        // The background's panel depth is the window's own panel depth plus this difference; -1
        // puts it just behind the window.
        add->depthDiff = depthDiff;
        return root;
    }
    // A local player with 1000 gold, 20 bound diamonds and 7 diamonds, whose money texts
    // are counted and whose attribute handler is kept.
    void SetUpHero() {
        auto& hooks = UiHooks::Get();
        hooks.HeroExists = [] { return true; };
        // Keeping the handler lets a test play an attribute change by calling it with the
        // attribute's number. A null handler means that nobody is registered.
        hooks.AddHeroAttrHandler = [this](const void*, std::function<void(uint32_t)> h) { attrHandler = std::move(h); };
        hooks.RemoveHeroAttrHandler = [this](const void*) { attrHandler = nullptr; };
        auto& hero = HeroPort::Get();
        hero.GetCheque = [this](uint32_t type) { return money[type]; };
        hero.GetHaveChequeString = [this](uint32_t type, bool) {
            // One refresh asks for three texts (gold, bound gold and diamonds), so the counter
            // grows by 3 per refresh.
            ++moneyTexts;
            return "[ffd700]" + std::to_string(money[type]) + "[-]";
        };
    }
    static plaf::Label* Label(plaf::GameObject* window, const std::string& path) {
        return window->FindByPath(path)->GetComponent<plaf::Label>();
    }
    // The number the attribute handler receives for a currency: the start of the 64-bit range plus
    // the currency's offset in it.
    static uint32_t AttrOf(CurrencyType type) { return HeroPort::kObjectValue64Start + ObjectDef::S64CURRENCY(type); }

    std::map<uint32_t, int64_t> money{{11, 1000}, {14, 20}, {13, 7}};
    int moneyTexts = 0;
    std::function<void(uint32_t)> attrHandler;
};

TEST_F(WindowPiecesTest, AScriptOpenedWindowShowsItsBackgroundAndMoney) {
    SetUpHero();
    AddWindowWithBackground("Shop", 5, -1);
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    // The script hands its dump to this callback, so the text can be searched after RunText
    // returns.
    script.output = [&](const std::string& s) { dumped += s; };
    ASSERT_TRUE(script.RunText("open Shop\ndump\n")) << script.Error();

    EXPECT_NE(dumped.find("#1 Shop kind=5"), std::string::npos) << dumped;
    // The background is placed below the anchor and bears the anchor's name, hence the doubled
    // bgAnchor here and in the paths of the other tests.
    EXPECT_NE(dumped.find("  bgAnchor\n    bgAnchor\n      bg [Sprite window_bg a=1.00]\n"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("gold [Label \"[ffd700]1000[-]\"]"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("bindGold [Label \"[ffd700]20[-]\"]"), std::string::npos) << dumped;
    EXPECT_NE(dumped.find("diamond [Label \"[ffd700]7[-]\"]"), std::string::npos) << dumped;

    plaf::GameObject* shop = Main().TopForm()->GetGameObject();
    plaf::GameObject* background = shop->FindByPath("bgAnchor/bgAnchor");
    ASSERT_TRUE(background);
    // Compared with the open window's depth rather than the template's 10, so the check does not
    // depend on the depth the window gets when it is opened.
    EXPECT_EQ(background->GetComponent<plaf::Panel>()->depth, shop->GetComponent<plaf::Panel>()->depth - 1);
    EXPECT_EQ(background->GetComponent<CodeShare::BackGroundWindow>()->_parentForm.Get(), Main().TopForm());
    EXPECT_TRUE(background->FindChild("money")->ActiveSelf());
    // The test adds no template of this name. It comes from the built-in windows, and the count
    // still sees it because the counting source is asked first.
    EXPECT_EQ(Loads("BackGroundWindow"), 1);
}

TEST_F(WindowPiecesTest, TheRoleAttributeWindowHidesTheMoney) {
    SetUpHero();
    // The form type alone decides this: the hero and the money are set up as for the shop, yet the
    // money node is off.
    AddWindowWithBackground("RoleAtt", static_cast<int>(CodeShare::FormType::FORM_TYPE_ROLE_ATT), 0);
    CodeShare::Form* window = Push("RoleAtt");
    ASSERT_TRUE(window);
    Step();
    EXPECT_FALSE(window->GetGameObject()->FindByPath("bgAnchor/bgAnchor/money")->ActiveSelf());
}

TEST_F(WindowPiecesTest, GoldAndBoundGoldChangesRefreshTheMoneyAndTheDuelShowsTheRest) {
    SetUpHero();
    AddWindowWithBackground("Shop", 5, -1);
    plaf::GameObject* shop = Push("Shop")->GetGameObject();
    Step();
    // Opening the window is what registered the handler, through its background.
    ASSERT_TRUE(attrHandler);
    money[11] = 1500;
    const int before = moneyTexts;
    attrHandler(AttrOf(CurrencyType::Diamond));
    // A diamond change builds no text at all, so the money is not refreshed for it.
    EXPECT_EQ(moneyTexts, before);
    attrHandler(AttrOf(CurrencyType::Gold));
    // One refresh rebuilds all three texts, not just the one whose currency changed.
    EXPECT_EQ(moneyTexts, before + 3);
    attrHandler(AttrOf(CurrencyType::BindGold));
    EXPECT_EQ(moneyTexts, before + 6);
    EXPECT_EQ(Label(shop, "bgAnchor/bgAnchor/money/gold")->Text(), "[ffd700]1500[-]");

    money[11] = 1000;
    // The event waits in the bus until Step updates it. The gold label then shows what is left
    // after the stake, 1000 - 300 = 700, in another colour.
    bus->AddNewEventSafe(MPEventArgs(MPETypes::Duel_Money_Num, 0, {std::any(int64_t{300})}));
    Step();
    EXPECT_EQ(Label(shop, "bgAnchor/bgAnchor/money/gold")->Text(), "[ed1616ff]700[-]");
    money[11] = 5000000000;
    // 5000000000 - 4294967296 = 705032704. The stake is exactly 2 to the power 32, so cut to 32
    // bits it would be 0 and the label would show the full 5000000000.
    bus->AddNewEventSafe(MPEventArgs(MPETypes::Duel_Money_Num, 0, {std::any(int64_t{4294967296})}));
    Step();
    EXPECT_EQ(Label(shop, "bgAnchor/bgAnchor/money/gold")->Text(), "[ed1616ff]705032704[-]") << "a stake past 32 bits";
}

TEST_F(WindowPiecesTest, TheCloseButtonClosesTheServedWindow) {
    SetUpHero();
    AddWindowWithBackground("Shop", 5, -1);
    CodeShare::Form* shop = Push("Shop");
    Step();
    // The button belongs to the background, not to the window's own template, so the click has to
    // find its way to the form the background serves.
    plaf::UiInput::Click(shop->GetGameObject()->FindByPath("bgAnchor/bgAnchor/btn_close"));
    Step();
    EXPECT_TRUE(shop->IsClosed());
    EXPECT_EQ(Main().TopForm(), nullptr);
}

TEST_F(WindowPiecesTest, AMissingBackgroundTemplateIsLoggedAndTheWindowOpens) {
    plaf::GameObject* root = AddWindowWithBackground("Plain", 5, 0);
    // Set on the template before the window is opened, so that the opened window already asks for
    // the missing name.
    root->FindChild("bgAnchor")->GetComponent<CodeShare::BackGroundAdd>()->prefabName = "NoSuchBackground";
    ASSERT_TRUE(Push("Plain"));
    EXPECT_TRUE(log.Contains("no background template NoSuchBackground for bgAnchor"));
}

class FadeTest : public WindowPiecesTest {
protected:
    // The view the window manager currently holds for fading. It is null once a fade-out has
    // ended, so the two helpers below need a fade that is still held.
    CodeShare::wupa_FadeView* View() { return Manager().HeldFadeForm(); }
    bool SnapshotShown() { return View()->texUI->GetGameObject()->ActiveSelf(); }
    bool CoverShown() { return View()->m_TexBack->GetGameObject()->ActiveSelf(); }
};

TEST_F(FadeTest, TheSnapshotShowsOnTheNextFadeOnlyThenThePlainCover) {
    auto* camera = plaf::GameObject::Create("Main Camera")->AddComponent<plaf::Camera>();
    // Renders the camera once into a target of 960 by 540, half the 1920 by 1080 at which the
    // picture is shown, and then gives the camera its own target back.
    Manager().FadeViewRender(camera);
    ASSERT_TRUE(View());
    EXPECT_EQ(camera->Renders(), 1);
    ASSERT_TRUE(View()->RenderTarget());
    EXPECT_EQ(View()->RenderTarget()->LastCamera(), "Main Camera");
    EXPECT_EQ(std::make_pair(View()->RenderTarget()->width, View()->RenderTarget()->height), std::make_pair(960, 540));
    EXPECT_FALSE(camera->targetTexture);  // its own target again
    EXPECT_EQ(View()->texUI->mainTexture, View()->ScreenShot());
    EXPECT_EQ(std::make_pair(View()->texUI->width, View()->texUI->height), std::make_pair(1920, 1080));
    EXPECT_EQ(View()->ScreenShot()->readFrom, "Main Camera");

    Manager().FadeIn(1);
    EXPECT_TRUE(View()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(SnapshotShown());
    EXPECT_FALSE(CoverShown());
    // No frame has run since FadeIn, so this is the alpha the fade starts with.
    EXPECT_FLOAT_EQ(View()->m_Panel->alpha, 0.1f);
    EXPECT_TRUE(Manager().IsFadeIn());
    // The first fade used the snapshot up. Without a new FadeViewRender the second one falls back
    // to the plain cover.
    Manager().FadeIn(1);
    EXPECT_FALSE(SnapshotShown());
    EXPECT_TRUE(CoverShown());
}

TEST_F(FadeTest, AKeptFadeInStaysInUntilTheFadeOver) {
    Manager().FadeIn(2);  // the half-second clip at double speed
    // At double speed the clip takes 0.25 s, so these 15 frames run well past its end and the
    // state must have cleared by itself.
    StepSeconds(0.5);
    EXPECT_FALSE(Manager().IsFadeIn());
    Manager().FadeInKeep(1);
    // One second is twice the clip's length, so a plain FadeIn would be over by now; the kept one
    // still counts as faded in.
    StepSeconds(1);
    EXPECT_TRUE(Manager().IsFadeIn());
    // Taken before FadeOver so that the closed view can be compared with the one the manager still
    // holds.
    CodeShare::wupa_FadeView* view = View();
    Manager().FadeOver();
    EXPECT_FALSE(Manager().IsFadeIn());
    EXPECT_TRUE(view->IsClosed());
    // The view is still held, but no longer an idle copy of its pool.
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Manager().Pool("tazo_FadeView")->IdleCount(), 0u);
}

TEST_F(FadeTest, TheEndOfAFadeOutClearsTheHoldAndPoolsTheViewOnce) {
    Manager().FadeOut(1);
    CodeShare::wupa_FadeView* view = View();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Manager().IsFadeOut());
    EXPECT_FLOAT_EQ(view->m_Panel->alpha, 1.0f);
    // Nine frames in, the fade-out is still running; twelve more take it past its end, where the
    // manager lets go of the view and the pool gets it.
    StepSeconds(0.3);
    EXPECT_EQ(View(), view);
    StepSeconds(0.4);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(Manager().Pool("tazo_FadeView")->IdleCount(), 1u);
    // More frames after the end must not return the same view to the pool a second time, or two
    // later fades could be given one object.
    Step(10);
    EXPECT_EQ(Manager().Pool("tazo_FadeView")->IdleCount(), 1u);
    // The next fade takes the pooled view again.
    Manager().FadeIn(1);
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Manager().Pool("tazo_FadeView")->IdleCount(), 0u);
    // The load count stays at 1 because the second fade reuses the pooled view instead of asking
    // for the template again.
    EXPECT_EQ(Loads("tazo_FadeView"), 1);
}

TEST_F(WindowPiecesTest, TheUiHeightFollowsTheScreenWhileAdaptationIsOn) {
    plaf::DeviceInfo::SetScreenSize(2160, 1080);  // 2:1
    plaf::GameObject* root = plaf::GameObject::Create("AdaptedRoot");
    auto* uiRootComponent = root->AddComponent<plaf::UiRoot>();
    uiRootComponent->manualHeight = 720;
    root->AddComponent<UICameraAdaptation>();
    // The heights here fit a design width of 1920 with 1080 as the least height. A 2:1 screen
    // would need 1920 / 2 = 960 and stays at 1080, while 4:3 needs 1920 * 768 / 1024 = 1440.
    EXPECT_EQ(uiRootComponent->manualHeight, 1080);
    plaf::DeviceInfo::SetScreenSize(1024, 768);  // 4:3
    EXPECT_EQ(uiRootComponent->manualHeight, 1440);
    root->GetComponent<UICameraAdaptation>()->EnableCameraAdaptation(false);
    EXPECT_EQ(uiRootComponent->manualHeight, 1080);
    // Destroyed at once, so the size change that follows would call into a dead component if its
    // listener had stayed registered.
    plaf::GameObject::DestroyImmediate(root);
    plaf::DeviceInfo::SetScreenSize(800, 600);  // no listener left

    // The window manager passes the flag to the adaptation beside the UI root.
    auto* adaptation = uiRoot->AddComponent<UICameraAdaptation>();
    plaf::DeviceInfo::SetScreenSize(1024, 768);
    EXPECT_EQ(uiRoot->GetComponent<plaf::UiRoot>()->manualHeight, 1440);
    Manager().EnableCameraAdaptation(false);
    EXPECT_FALSE(adaptation->IsAdaptationEnabled());
    EXPECT_EQ(uiRoot->GetComponent<plaf::UiRoot>()->manualHeight, 1080);
}

// The clip is kept as a Ref because the component can remove itself; the Ref then tests false,
// where a plain pointer would dangle.
class SfxClipTest : public WindowPiecesTest {
protected:
    // An effect with two materials below a panel: one shader with a clip variant, one without.
    plaf::Renderer* AddEffect(plaf::Panel::Clipping clipping) {
        plaf::GameObject* panelObject = plaf::GameObject::Create("ScrollPanel");
        // Moved off the origin so that the world-to-local matrix has something to undo: world x
        // 100 must come out as local 0.
        panelObject->GetTransform().SetPosition({100, 0, 0});
        panel = panelObject->AddComponent<plaf::Panel>();
        panel->clipping = clipping;
        panel->baseClipRegion = {0, 0, 400, 200};
        panel->clipSoftness = {0, 0};
        plaf::GameObject* effect = plaf::GameObject::Create("Effect", panelObject);
        auto* renderer = effect->AddComponent<plaf::ParticleSystem>();
        renderer->materialNames = {"glow", "plain"};
        renderer->Materials()[0]->shader = "Particles/Additive";
        renderer->Materials()[1]->shader = "Custom/NoClip";
        clip = effect->AddComponent<UISfxClip>();
        return renderer;
    }
    plaf::Panel* panel = nullptr;
    plaf::Ref<UISfxClip> clip;
};

TEST_F(SfxClipTest, AClippingPanelSwitchesTheShadersAndGivesItsClipValues) {
    plaf::Renderer* renderer = AddEffect(plaf::Panel::Clipping::SoftClip);
    Step(2);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Panel(), panel);
    // Of the two materials only the first has a shader with a clip variant, whose name is the old
    // one plus " UIClip". The other keeps its shader and is not counted.
    EXPECT_EQ(clip->ReplacedCount(), 1u);
    const auto& glow = renderer->Materials()[0];
    EXPECT_EQ(glow->shader, "Particles/Additive UIClip");
    EXPECT_EQ(renderer->Materials()[1]->shader, "Custom/NoClip");
    // The last two values are one over half the region's size: 400 / 2 = 200 and 200 / 2 = 100.
    // The first two carry the centre, here 0.
    EXPECT_EQ(glow->GetVector("_ClipRange0"), (plaf::Vector4{0, 0, 1.0f / 200, 1.0f / 100}));
    // With a softness of 0 there is nothing to divide by, and the value given is 1000.
    EXPECT_EQ(glow->GetVector("_ClipArgs0"), (plaf::Vector4{1000, 1000, 0, 1}));
    EXPECT_EQ(glow->GetMatrix("_WorldToLocal").MultiplyPoint({100, 0, 0}), (plaf::Vector3{0, 0, 0}));

    panel->clipSoftness = {20, 10};
    panel->clipOffset = {50, 0};
    Step();
    // Half the size over the softness: 200 / 20 = 10 across and 100 / 10 = 10 down.
    EXPECT_EQ(glow->GetVector("_ClipArgs0"), (plaf::Vector4{10, 10, 0, 1}));
    // The offset moves the region's centre to x 50, which is passed negated and in half widths:
    // -50 / 200 = -0.25.
    EXPECT_EQ(glow->GetVector("_ClipRange0").x, -50.0f / 200);

    // A clip region without a height sets nothing.
    panel->baseClipRegion = {0, 0, 400, 0};
    Step();
    // Half of a zero height cannot be divided by, so the update is skipped and the values of the
    // frame before stay in the material.
    EXPECT_EQ(glow->GetVector("_ClipArgs0"), (plaf::Vector4{10, 10, 0, 1}));

    clip->GetGameObject()->SetActive(false);
    // The old shader is back as soon as the object is switched off, without a frame in between;
    // switching it on again takes a Step to bring the clip variant back.
    EXPECT_EQ(glow->shader, "Particles/Additive");
    clip->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(glow->shader, "Particles/Additive UIClip");
}

TEST_F(SfxClipTest, APanelThatDoesNotClipRestoresTheShadersAndRemovesTheClip) {
    plaf::Renderer* renderer = AddEffect(plaf::Panel::Clipping::None);
    renderer->Materials()[0]->shader = "Particles/Alpha Blended";
    Step(2);
    // A panel that does not clip leaves the component without work, so it is gone after these
    // frames, and the material was given no clip values.
    EXPECT_FALSE(clip);
    EXPECT_EQ(renderer->Materials()[0]->shader, "Particles/Alpha Blended");
    EXPECT_FALSE(renderer->Materials()[0]->HasVector("_ClipRange0"));
}

TEST_F(SfxClipTest, APooledWindowLosesItsClipsWithTheirShadersBack) {
    plaf::GameObject* root = AddTestTemplate("EffectWindow", 5);
    root->GetComponent<plaf::Panel>()->clipping = plaf::Panel::Clipping::SoftClip;
    plaf::GameObject* effect = plaf::GameObject::Create("Effect", root);
    effect->AddComponent<plaf::ParticleSystem>()->materialNames = {"glow"};
    CodeShare::Form* window = Push("EffectWindow");
    // Shader and clip are set on the opened window, not on the template, so what Close has to undo
    // belongs to the copy that goes back to the pool.
    auto* renderer = window->GetGameObject()->FindChild("Effect")->GetComponent<plaf::ParticleSystem>();
    renderer->Materials()[0]->shader = "Particles/Additive";
    renderer->GetGameObject()->AddComponent<UISfxClip>();
    Step(2);
    EXPECT_EQ(renderer->Materials()[0]->shader, "Particles/Additive UIClip");
    window->Close();
    // Checked without a Step: Close itself restores the shader and removes the clip, so the copy
    // is pooled without either.
    EXPECT_EQ(renderer->Materials()[0]->shader, "Particles/Additive");
    EXPECT_FALSE(renderer->GetGameObject()->GetComponent<UISfxClip>());
}

class StartVideoTest : public WindowPiecesTest {
protected:
    // The base constructor has uninstalled the module, so it is installed again here. The
    // destructor uninstalls it and clears the start-up hooks, whose lambdas refer to locals of a
    // finished test.
    StartVideoTest() { UiModule::Install(); }
    ~StartVideoTest() override {
        UiModule::Uninstall();
        StartUpHooks::Get().Clear();
    }
};

TEST_F(StartVideoTest, TheHotFixStepStartsOnlyAfterTheClip) {
    double hotFixAt = -1;
    StartUpHooks::Get().ShowHotFixObject = [&](bool shown) {
        // Keeps the time of the first showing; -1 means the step has not been reached.
        if (shown && hotFixAt < 0) hotFixAt = plaf::Time::UnscaledNow();
    };
    StartUpHooks::Get().StartHotFix = [](std::function<void()>) {};  // the test ends at the hot-fix step
    const double start = plaf::Time::UnscaledNow();
    plaf::GameObject::Create("AppStart")->AddComponent<AppStart>();
    // Adding AppStart is enough to open the video window; no frame has run yet.
    ASSERT_TRUE(plaf::GameObject::Find("CharacterVideoForm"));
    // 0.05 s rounds to 2 frames, about 0.067 s and still inside the clip. The 3 frames of the next
    // call bring the total to about 0.167 s, past its end.
    StepSeconds(0.05);  // the built-in clip lasts 0.1 s
    EXPECT_LT(hotFixAt, 0);
    StepSeconds(0.1);
    // This also fails if the step was never reached, because hotFixAt is then still -1.
    EXPECT_GE(hotFixAt - start, 0.1);
    EXPECT_FALSE(plaf::GameObject::Find("CharacterVideoForm"));
}

TEST_F(StartVideoTest, AWindowWithoutItsClipEndsAtOnce) {
    plaf::GameObject* window = plaf::GameObject::Create("Video");
    window->AddComponent<plaf::VideoPlayer>();
    auto* form = window->AddComponent<CharacterVideoForm>();
    bool ended = false;
    // The path is global, so it points at a missing archive just for this one call and is set back
    // right after it.
    plaf::BuiltInArchive::SetArchivePath("/nonexistent/builtin.plaf3d");
    form->PlayVideo(nullptr, [&ended] { ended = true; });
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    // No frame has run since PlayVideo, so the end callback came from inside that call. Start-up
    // waits for this callback and would hang if a missing clip did not trigger it.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(log.Contains("CharacterVideoForm: no video at BuiltIn/Video/VIDEO_KWTRlogo"));
}

} // namespace
} // namespace uitest
