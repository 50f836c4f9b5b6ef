// The scene lights, fog setters and quality switches, the alternating weather with its rain
// (a fixture rain bundle whose particle system has its own rate, and a missing one), and the
// screen quad.
#include "resources/ResourceTestSupport.h"

#include <cmath>

#include "app/GameStartHooks.h"
#include "app/StartUpHooks.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Mesh.h"
#include "platform/RenderSettings.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "scene/SceneModule.h"
#include "scene/posteffect/PostEffectBloom.h"
#include "scene/streaming/CameraWeather.h"
#include "scene/streaming/QualityController.h"
#include "scene/streaming/SceneFogSetter.h"
#include "scene/streaming/SceneLightManager.h"
#include "scene/streaming/SceneProxyManager.h"
#include "scene/streaming/SceneStreamingHooks.h"
#include "scene/streaming/ScreenFX.h"
#include "scene/streaming/WeatherController.h"

namespace {

using restest::BundleSpec;
using restest::Comp;
using restest::Node;
using restest::TemplateAsset;
using Weather = WeatherController::WeatherType;

// Drives the lighting, fog, quality, weather and screen quad components on small hand-built
// scenes, and reads the results from lights, materials, render settings and shader globals. Calls
// that leave through hooks land in counters and flags of the fixture, so a test can tell how often
// the game side would have been told. The weather tests also load a rain bundle, which must be
// written before the component asks for it. Time advances only through Step and its helpers, which
// makes the fades and countdowns repeatable.
class SceneLightingTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        plaf::Shader::ResetGlobals();
        plaf::RenderSettings::Reset();
        SceneModule::Install();
        SceneStreamingHooks::Get().CheckFakeShadows = [this] { ++fakeShadowChecks; };
        SceneStreamingHooks::Get().SetEffectsRainy = [this](bool rainy) { effectsRainy = rainy; };
        GameStartHooks::Get().GameSettingSet = [this] { ++settingsApplied; };
    }
    void TearDown() override {
        SceneModule::Uninstall();
        // The hook holds a lambda that captures this fixture, so it is emptied before the fixture
        // goes away and cannot be called by a later test.
        GameStartHooks::Get().GameSettingSet = nullptr;
        ResourceTest::TearDown();
        plaf::Shader::ResetGlobals();
        plaf::RenderSettings::Reset();
        plaf::Screen::Reset();
    }

    // The rate becomes the emission rate of the particle system in the bundle, which CameraWeather
    // later reports as OriginalParticalNum. A test that leaves this call out gets a failing load.
    void WriteRainBundle(float rate) {
        WritePersistentBundle(CameraWeather::kRainBundle,
                              BundleSpec(nlohmann::json::array({TemplateAsset(
                                  "sfx_camera_rain", Node("Rain", nlohmann::json::array(
                                                                      {Comp("ParticleSystem", {{"emissionRate", rate}})})))})));
    }
    void StepSeconds(double seconds, double frame = 0.25) {
        // The small slack keeps rounding in t from adding one frame too many. The default frame of
        // 0.25 s is exact in binary, so 89.5 s is exactly 358 frames.
        for (double t = 0; t < seconds - 1e-9; t += frame) Step(frame);
    }
    // A camera object with a main light and a weather controller whose sunny and rainy values differ.
    WeatherController* MakeWeather() {
        plaf::GameObject* sun = plaf::GameObject::Create("Sun");
        light = sun->AddComponent<plaf::Light>();
        plaf::GameObject* eye = plaf::GameObject::Create("Camera");
        eye->AddComponent<plaf::Camera>();
        auto* weather = eye->AddComponent<WeatherController>();
        weather->m_MainLight = light;
        // In these lists index 0 holds the sunny value and index 1 the rainy one. They are filled
        // after AddComponent but before the first Step, which is when the weather applies them.
        weather->m_LightColors = {{1, 1, 0.9f, 1}, {0.4f, 0.4f, 0.5f, 1}};
        weather->m_LightIntensities = {1.2f, 0.6f};
        weather->m_FogColors = {{0.8f, 0.8f, 0.9f, 1}, {0.3f, 0.3f, 0.3f, 1}};
        weather->m_FogNears = {50, 10};
        weather->m_FogFars = {300, 80};
        return weather;
    }

    int fakeShadowChecks = 0;
    int settingsApplied = 0;
    bool effectsRainy = false;
    plaf::Light* light = nullptr;
};

TEST_F(SceneLightingTest, TheFirstChildGivesTheSecondLightAndIsHidden) {
    Step();  // the root's own start applies the settings once
    // Forgets the settings applied by the root's start, so that only the two managers below are
    // counted.
    settingsApplied = 0;
    plaf::GameObject* sun = plaf::GameObject::Create("Sun");
    sun->AddComponent<plaf::Light>();
    plaf::GameObject* child = plaf::GameObject::Create("Fill", sun);
    auto* fill = child->AddComponent<plaf::Light>();
    plaf::GameObject* lone = plaf::GameObject::Create("Lone");
    plaf::GameObject* given = plaf::GameObject::Create("Given");
    auto* givenLight = given->AddComponent<plaf::Light>();

    auto* manager = sun->AddComponent<SceneLightManager>();
    // No Step lies between adding the manager and this check: the child's light is taken and the
    // child hidden during AddComponent.
    EXPECT_EQ(manager->SecondLight(), fill);
    EXPECT_FALSE(child->ActiveSelf()) << "the engine never draws the second light";
    auto* loneManager = lone->AddComponent<SceneLightManager>();
    // This object has no child to take a light from, so the field set by hand is what SecondLight
    // has to return.
    loneManager->m_SecondLight = givenLight;
    Step();
    EXPECT_EQ(loneManager->SecondLight(), givenLight) << "no child: the scene's own second light";
    EXPECT_EQ(SceneLightManager::Instance(), loneManager) << "the newest manager";
    // Both managers start within the same Step, one call from each.
    EXPECT_EQ(settingsApplied, 2) << "each start re-applies the device settings";
    plaf::GameObject::DestroyImmediate(lone);
    // The manager on the sun is still alive, but the instance does not fall back to it once the
    // newest one is destroyed.
    EXPECT_EQ(SceneLightManager::Instance(), nullptr);
}

TEST_F(SceneLightingTest, OnlyASwitchBetweenShadowsAndNoneChecksTheFakeShadows) {
    plaf::GameObject* sun = plaf::GameObject::Create("Sun");
    auto* main = sun->AddComponent<plaf::Light>();
    auto* manager = sun->AddComponent<SceneLightManager>();
    // The manager learns its main light at its start, so a call this early must leave the light as
    // it was.
    manager->SetShadowLightMode(plaf::LightShadows::Hard);
    EXPECT_EQ(main->shadows, plaf::LightShadows::None) << "no light known before the start";
    Step();
    using S = plaf::LightShadows;
    struct Case {
        S from, to;
        int checks;
    };
    // Soft to Hard has shadows on both sides and None to None has them on neither, so these two
    // expect no check; the two cases that cross the line expect one.
    const Case cases[] = {{S::Soft, S::Hard, 0}, {S::None, S::Soft, 1}, {S::Hard, S::None, 1}, {S::None, S::None, 0}};
    for (const Case& c : cases) {
        // The starting mode is written straight to the light, so that setting up a case does not
        // trigger a check by itself.
        main->shadows = c.from;
        fakeShadowChecks = 0;
        manager->SetShadowLightMode(c.to);
        EXPECT_EQ(main->shadows, c.to);
        EXPECT_EQ(fakeShadowChecks, c.checks) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }
}

TEST_F(SceneLightingTest, FogSettersSetTheHeightOnlyWithTheSceneParts) {
    plaf::GameObject* lone = plaf::GameObject::Create("Fog");
    lone->AddComponent<SceneFogSetter>()->NewY = 7;
    // The setter acts when it is enabled. NewY was assigned after AddComponent had already enabled
    // it, so the object is switched off and on to make it act with 7.
    lone->SetActive(false);
    lone->SetActive(true);
    EXPECT_FALSE(log.Contains("Set fot y")) << "no scene-part manager: nothing";

    plaf::GameObject* parts = plaf::GameObject::Create("ScenePart");
    auto* proxy = parts->AddComponent<SceneProxyManager>();
    // Four different values show that only y is replaced: {1, 2, 3, 4} becomes {1, 7, 3, 4}.
    proxy->fogInfo = {1, 2, 3, 4};
    lone->SetActive(false);
    lone->SetActive(true);
    EXPECT_EQ(proxy->fogInfo, (plaf::Vector4{1, 7, 3, 4}));
    EXPECT_TRUE(log.Contains("Set fot y: 7"));

    plaf::GameObject* second = plaf::GameObject::Create("Fog2");
    // Switched off before the setter is added, so that its first enabling happens with NewY
    // already in place.
    second->SetActive(false);
    auto* setter = second->AddComponent<SceneFogSetter2>();
    setter->NewY = 12.5f;
    second->SetActive(true);
    EXPECT_EQ(proxy->fogInfo.y, 7) << "not set when enabled unless asked";
    setter->SetWhenEnable = true;
    second->SetActive(false);
    second->SetActive(true);
    EXPECT_EQ(proxy->fogInfo.y, 12.5f);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Set fot y"), 1u) << "the second setter logs nothing";
    // The setters change only the manager's fogInfo; the shader global follows when the manager
    // runs its next frame.
    Step();
    EXPECT_EQ(plaf::Shader::GetGlobalVector("_FogInfo"), (plaf::Vector4{1, 12.5f, 3, 4}));
}

TEST_F(SceneLightingTest, TheStartUpMakesOneQualityControllerWithItsThreeSwitches) {
    RunHook(StartUpHooks::Get().AddQualityController, *root);
    // Running the hook a second time must find the existing controller and not add another.
    RunHook(StartUpHooks::Get().AddQualityController, *root);
    QualityController* quality = QualityController::Instance();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(root->GetComponents<QualityController>().size(), 1u);
    EXPECT_EQ(quality->GetQuality(), QualityController::QualityLevel::QL_MIDDLE);
    quality->SetQuality(QualityController::QualityLevel::QL_HIGH);
    EXPECT_EQ(quality->GetQuality(), QualityController::QualityLevel::QL_HIGH);

    quality->SetUseRainEffect(true);
    EXPECT_TRUE(plaf::Shader::IsKeywordEnabled("ENABLE_RAIN"));
    quality->SetUseRainEffect(false);
    EXPECT_FALSE(plaf::Shader::IsKeywordEnabled("ENABLE_RAIN"));
    quality->SetUseNormalMap(true);
    // The normal map switch works through the global shader detail limit: 300 lets the more
    // detailed variants in, 200 keeps them out.
    EXPECT_EQ(plaf::Shader::GlobalMaximumLOD(), 300);
    quality->SetUseNormalMap(false);
    EXPECT_EQ(plaf::Shader::GlobalMaximumLOD(), 200);

    quality->SetUseBloom(false);  // no main camera: nothing
    plaf::GameObject* eye = plaf::GameObject::Create("Main Camera");
    // SetUseBloom looks for the main camera, so the flag is needed before the bloom component can
    // be found.
    eye->AddComponent<plaf::Camera>()->isMainCamera = true;
    quality->SetUseBloom(false);  // no bloom on it: nothing
    auto* bloom = eye->AddComponent<PostEffectBloom>();
    quality->SetUseBloom(false);
    EXPECT_FALSE(bloom->Enabled());
    quality->SetUseBloom(true);
    EXPECT_TRUE(bloom->Enabled());
    plaf::GameObject::DestroyImmediate(root);
    // The root is already destroyed, so the pointer is cleared to keep the teardown from using it
    // again.
    root = nullptr;
    EXPECT_EQ(QualityController::Instance(), nullptr);
}

TEST_F(SceneLightingTest, TheSceneOpensSunnyAndTurnsToRainAt90Seconds) {
    // Written first because the weather controller brings its rain along as soon as it is created.
    WriteRainBundle(50);
    WeatherController* weather = MakeWeather();
    ASSERT_NE(weather->Rain(), nullptr) << "the rain comes with the weather";
    Step();
    EXPECT_EQ(plaf::Shader::GetGlobalFloat(WeatherController::kIntensityName), 0);
    EXPECT_EQ(light->color, (plaf::Vector4{1, 1, 0.9f, 1})) << "the sunny values at once";
    EXPECT_FLOAT_EQ(light->intensity, 1.2f);
    EXPECT_FLOAT_EQ(plaf::RenderSettings::Current().fogStartDistance, 50);
    // The countdown starts at 90 s and has already lost the one default step of 1/32 s.
    EXPECT_NEAR(weather->TimeToChange(), 90 - 1.0f / 32, 1e-3);

    // Together with the first step this makes 89.53 s, just short of the change; the next half
    // second passes 90.
    StepSeconds(89.5);
    EXPECT_EQ(weather->m_WeatherType, Weather::DaySunny);
    EXPECT_FALSE(weather->Rain()->IsRaining());
    StepSeconds(0.5);
    EXPECT_EQ(weather->m_WeatherType, Weather::DayRainy);
    EXPECT_TRUE(weather->Rain()->IsRaining());
    EXPECT_TRUE(effectsRainy);
    EXPECT_FLOAT_EQ(weather->TweenSpeed(), 1);
    // At a blend speed of 1 the change takes one second, so 1.5 s completes it and the position
    // stops at 1.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(weather->TweenPosition(), 1);
    EXPECT_FLOAT_EQ(plaf::Shader::GetGlobalFloat(WeatherController::kIntensityName), 1);
    EXPECT_FLOAT_EQ(light->intensity, 0.6f);
    EXPECT_FLOAT_EQ(plaf::RenderSettings::Current().fogEndDistance, 80);

    // Leaves time for the bundle to load and for the particle rate to settle before it is read.
    StepSeconds(2);
    plaf::GameObject* rain = plaf::GameObject::Find(CameraWeather::kRainObjectName);
    ASSERT_NE(rain, nullptr);
    ASSERT_NE(weather->Rain()->RainParticles(), nullptr);
    EXPECT_FLOAT_EQ(weather->Rain()->OriginalParticalNum(), 50) << "the effect's own rate";
    // The bundle's rate of 50 differs from the default of 30 on purpose: the effect's own rate is
    // recorded, but this first fade still aims at the default.
    EXPECT_FLOAT_EQ(weather->Rain()->CurParticalNum(), 30) << "the first rain fades to the default rate";

    // 30 s of rain from the start of the blend, then back to sun over 1 / 0.3 s.
    StepSeconds(26.25);
    EXPECT_EQ(weather->m_WeatherType, Weather::DayRainy);
    StepSeconds(0.5);
    EXPECT_EQ(weather->m_WeatherType, Weather::DaySunny);
    EXPECT_FLOAT_EQ(weather->TweenSpeed(), 0.3f);
    // The way back takes 1 / 0.3 = 3.33 s, so 4 s are enough for the blend to reach 0.
    StepSeconds(4);
    EXPECT_FLOAT_EQ(plaf::Shader::GetGlobalFloat(WeatherController::kIntensityName), 0);
    EXPECT_FALSE(rain->ActiveSelf()) << "the rain hides once its rate is down to 0";

    plaf::GameObject::DestroyImmediate(weather->GetGameObject());
    EXPECT_EQ(plaf::GameObject::Find(CameraWeather::kRainObjectName), nullptr) << "the rain goes with its camera";
}

TEST_F(SceneLightingTest, WithASkyObjectAndASkyMaterialTheBlendStartsFromTheTintAndWritesTheColour) {
    WeatherController* weather = MakeWeather();
    plaf::GameObject* sky = plaf::GameObject::Create("Sky");
    auto* renderer = sky->AddComponent<plaf::Renderer>();
    renderer->materialNames = {"sky"};
    plaf::Material& skyMaterial = *renderer->Materials().front();
    // A colour that none of the blends below can produce, so the check after the first Step fails
    // if nothing is written.
    skyMaterial.SetVector("_Color", {9, 9, 9, 9});
    weather->m_SkyBox = sky;
    // Two materials play different parts: the blend takes its start colour from _Tint on this one
    // and writes its result to _Color on the sky object's own material.
    weather->m_SkyMat = std::make_shared<plaf::Material>("tint", "Skybox");
    weather->m_SkyMat->SetVector("_Tint", {0, 0, 0, 0});
    weather->m_SkyBoxColors = {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    Step();
    EXPECT_EQ(skyMaterial.GetVector("_Color"), (plaf::Vector4{1, 1, 1, 1}));
    weather->ChangeWeather(Weather::DayRainy, false);
    // Changed by hand between the two weather changes, to show that the tint is read anew when a
    // blend starts.
    weather->m_SkyMat->SetVector("_Tint", {0.2f, 0.2f, 0.2f, 1});
    weather->ChangeWeather(Weather::DaySunny, false);  // starts from the tint shown now
    // Jumps to the end of the blend, so the sunny colour shows whatever the start was.
    weather->ChangeDirectly();
    EXPECT_EQ(skyMaterial.GetVector("_Color"), (plaf::Vector4{1, 1, 1, 1}));
    weather->ChangeWeather(Weather::DayRainy, false);
    // The sky object shows the sunny 1 at this moment, so getting 0.2 proves that the start value
    // comes from the tint and not from the colour on display.
    weather->OnParamsChanged();  // blend position 0: the start value
    EXPECT_EQ(skyMaterial.GetVector("_Color"), (plaf::Vector4{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(weather->m_SkyMat->GetVector("_Tint"), (plaf::Vector4{0.2f, 0.2f, 0.2f, 1})) << "the tint is only read";
}

TEST_F(SceneLightingTest, RainTwiceChangesNothingAndOffJustAfterOnFallsFromWhereItGot) {
    WriteRainBundle(30);
    plaf::GameObject* eye = plaf::GameObject::Create("Camera");
    eye->AddComponent<plaf::Camera>();
    auto* rain = eye->AddComponent<CameraWeather>();
    // The fade speed is the rate divided by the time: 30 / 2 = 15 per second. Had the second call
    // counted, it would be 30 / 10 = 3.
    rain->EnableRain(true, 2);
    rain->EnableRain(true, 10);
    EXPECT_FLOAT_EQ(rain->m_ParticalNumChangeSpeed, 15) << "the second call keeps the first fade";
    Steps(4);  // the bundle loads
    ASSERT_NE(rain->RainParticles(), nullptr);
    // Half a second at 15 per second adds at most 7.5, so the fade is caught well before it
    // reaches 30.
    Step(0.5);
    const float reached = rain->CurParticalNum();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 30);
    // The fall runs at 30 / 1 = 30 per second and starts from the rate reached so far, not from
    // the full one; half a second takes off 15 and stops at 0.
    rain->EnableRain(false, 1);
    Step(0.5);
    EXPECT_NEAR(rain->CurParticalNum(), std::max(0.0f, reached - 15), 1e-3);
    Step(1);
    EXPECT_EQ(rain->CurParticalNum(), 0);
    EXPECT_FALSE(rain->WeatherParticle()->ActiveSelf());
    EXPECT_EQ(rain->RainParticles()->emissionRate, 0);
    // The camera stands at the origin and looks along z, so ten units ahead is simply {0, 0, 10}.
    const plaf::Vector3 ahead = rain->WeatherParticle()->GetTransform().Position();
    EXPECT_EQ(ahead, (plaf::Vector3{0, 0, 10})) << "ten units in front of the camera";
}

TEST_F(SceneLightingTest, AFailedRainLoadDestroysTheRainObjectAndTheNextRainTriesAgain) {
    plaf::GameObject* eye = plaf::GameObject::Create("Camera");
    auto* rain = eye->AddComponent<CameraWeather>();
    // No bundle has been written yet, so this load fails and the rain object made for it is
    // destroyed.
    rain->EnableRain(true, 1);
    Steps(4);
    EXPECT_EQ(plaf::GameObject::Find(CameraWeather::kRainObjectName), nullptr);
    EXPECT_EQ(rain->WeatherParticle(), nullptr);
    WriteRainBundle(40);
    // Rain still counts as switched on after the failure, and switching it on twice changes
    // nothing, so it has to go off before a new attempt can begin.
    rain->EnableRain(false, 1);
    rain->EnableRain(true, 1);
    Steps(4);
    ASSERT_NE(rain->RainParticles(), nullptr) << "loaded on the next rain";
    EXPECT_FLOAT_EQ(rain->OriginalParticalNum(), 40);
}

TEST_F(SceneLightingTest, AFullHdScreenGivesAQuad0889WideAnd05Deep) {
    plaf::Screen::SetResolution(1920, 1080, plaf::FullScreenMode::FullScreenWindow, 60);
    plaf::GameObject* eye = plaf::GameObject::Create("Camera");
    plaf::GameObject* quad = plaf::GameObject::Create("Quad", eye);
    auto* filter = quad->AddComponent<plaf::MeshFilter>();
    quad->AddComponent<plaf::MeshRenderer>();
    auto* fx = quad->AddComponent<ScreenFX>();
    Step();
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(filter->mesh, ScreenFX::CameraPlaneMesh());
    // 1920 / 1080 = 1.7778. The quad is 0.5 deep, and its width is that depth times the factor:
    // 0.889.
    EXPECT_NEAR(fx->ScaleFactor, 1.7778f, 1e-3);
    const plaf::Vector3 size = filter->mesh->bounds.Size();
    EXPECT_NEAR(size.x, 0.889f, 1e-3);
    EXPECT_NEAR(size.z, 0.5f, 1e-3);
    // Four corners make two triangles that share the edge between corners 1 and 2.
    EXPECT_EQ(filter->mesh->triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(filter->mesh->uv.size(), 4u);
    EXPECT_NEAR(filter->mesh->normals[0].y, 1, 1e-5);
    EXPECT_EQ(quad->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0.88f}));
    // The mesh lies flat with its normal along y; turning that normal by the object's rotation has
    // to give -z, back toward the camera.
    const plaf::Vector3 up = plaf::Rotate(quad->GetTransform().LocalRotation(), {0, 1, 0});
    EXPECT_NEAR(up.z, -1, 1e-5) << "a quarter turn about x: the quad faces the camera";
}

} // namespace
