// The render-queue keeper: the widget's queue plus or minus the layer number on particle and
// mesh materials, casters later, no work for an unchanged queue, the panel's notification,
// and the shaders' queues back on destruction.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/SetRenderQueue.h"

namespace {

// Shared by the "caster" particles and the "cape" mesh. Where the tests check them, their queue is
// 500 above that of the plain materials under the same keeper.
constexpr const char* kCaster = "Test/HDCaster Glow";

// Builds a window with a panel, an icon as the target widget and an effect with five renderers:
// two particle systems, a mesh, a skinned mesh and a plain renderer. Each test adds one keeper to
// the effect and reads the queues off the materials, where -1 means that nothing has set one.
class SetRenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any material names it. The registry is static, so TearDown takes the
        // entry out again.
        plaf::Shader::Register(kCaster, true, 1, {}, plaf::Shader::kTransparentQueue);
        window = plaf::GameObject::Create("Window");
        panel = window->AddComponent<plaf::Panel>();
        widget = plaf::GameObject::Create("Icon", window)->AddComponent<plaf::Sprite>();
        effect = plaf::GameObject::Create("Effect", window);
        particles = Particles("glow", "Particles/Additive");
        caster = Particles("caster", kCaster);
        plaf::GameObject* body = plaf::GameObject::Create("body", effect);
        body->AddComponent<plaf::MeshFilter>();
        mesh = body->AddComponent<plaf::MeshRenderer>();
        mesh->materialNames = {"skin"};
        mesh->shaderNames = {"Unlit/Texture"};
        plaf::GameObject* cape = plaf::GameObject::Create("cape", effect);
        skin = cape->AddComponent<plaf::SkinnedMeshRenderer>();
        skin->materialNames = {"cloth"};
        skin->shaderNames = {kCaster};
        plaf::GameObject* line = plaf::GameObject::Create("line", effect);
        // Neither particles nor a mesh, so it shows which types reach further: MESHES leaves it
        // alone and ALL_RENDERERS sets it.
        other = line->AddComponent<plaf::Renderer>();
        other->materialNames = {"line"};
        other->shaderNames = {"Unlit/Texture"};
    }
    void TearDown() override { plaf::Shader::Unregister(kCaster); }

    plaf::ParticleSystem* Particles(const std::string& name, const std::string& shader) {
        auto* ps = plaf::GameObject::Create(name, effect)->AddComponent<plaf::ParticleSystem>();
        ps->materialNames = {name};
        ps->shaderNames = {shader};
        return ps;
    }
    // Type, order and target are in place before the first frame, because that is when the keeper
    // collects its renderers and applies the queue.
    SetRenderQueue* Keeper(SetRenderQueue::RenderType type, SetRenderQueue::RenderOrder order) {
        auto* keeper = effect->AddComponent<SetRenderQueue>();
        keeper->m_type = type;
        keeper->m_order = order;
        keeper->Target(widget);
        return keeper;
    }

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* window = nullptr;
    plaf::Panel* panel = nullptr;
    plaf::Sprite* widget = nullptr;
    plaf::GameObject* effect = nullptr;
    plaf::ParticleSystem* particles = nullptr;
    plaf::ParticleSystem* caster = nullptr;
    plaf::MeshRenderer* mesh = nullptr;
    plaf::SkinnedMeshRenderer* skin = nullptr;
    plaf::Renderer* other = nullptr;
};

TEST_F(SetRenderQueueTest, BehindTheDrawCallParticlesOneStepEarlierCastersLater) {
    // BACK subtracts the layer number, 1 unless a test changes it: 3000 - 1 = 2999. The caster
    // goes 500 later, to 3499.
    widget->drawCall = std::make_shared<plaf::UiDrawCall>(plaf::UiDrawCall{3000});
    SetRenderQueue* keeper = Keeper(SetRenderQueue::PARTICLES, SetRenderQueue::BACK);
    int changes = 0;
    // Counts the applications of a queue, so a skipped update is visible even where the material's
    // value would not show it.
    keeper->ResetUIRenderQueue = [&] { ++changes; };
    driver.Step(0.1);  // the first frame collects and applies
    EXPECT_EQ(particles->GetMaterial()->renderQueue, 2999);
    EXPECT_EQ(caster->GetMaterial()->renderQueue, 3499);
    EXPECT_EQ(mesh->SharedMaterial()->renderQueue, -1) << "meshes are not this keeper's";
    EXPECT_EQ(changes, 1);

    // The same queue again changes nothing; a forced application does.
    particles->GetMaterial()->renderQueue = 5;
    // The material was set to 5 by hand just before. It stays at 5 because the update compares
    // against the queue the keeper last worked out, not against the material, so outside changes
    // are not noticed here.
    keeper->UpdateDrawCall();
    EXPECT_EQ(particles->GetMaterial()->renderQueue, 5);
    EXPECT_EQ(changes, 1);
    // Applies without that comparison, and so also runs the callback although the queue is still
    // 2999.
    keeper->RefreshRenderQueue();
    EXPECT_EQ(particles->GetMaterial()->renderQueue, 2999);
    EXPECT_EQ(changes, 2);
}

TEST_F(SetRenderQueueTest, WithoutADrawCallThePanelsStartAndTheWidgetsDepthCount) {
    // Without a draw call the base is the panel's start plus the widget's depth. FRONT adds the
    // layer number: 3100 + 7 + 2 = 3109, and 3609 for the caster material on the cape.
    panel->startingRenderQueue = 3100;
    widget->depth = 7;
    SetRenderQueue* keeper = Keeper(SetRenderQueue::MESHES, SetRenderQueue::FRONT);
    keeper->m_layerNum = 2;
    driver.Step(0.1);
    EXPECT_EQ(mesh->SharedMaterial()->renderQueue, 3109);
    EXPECT_EQ(skin->SharedMaterial()->renderQueue, 3609);
    EXPECT_EQ(particles->GetMaterial()->renderQueue, -1);
    EXPECT_EQ(other->SharedMaterial()->renderQueue, -1);

    // Subscribed in its first frame: a rebuild of the panel's draw calls applies a new queue.
    widget->drawCall = std::make_shared<plaf::UiDrawCall>(plaf::UiDrawCall{2500});
    driver.Step(0.1);
    panel->NotifyDrawCallsUpdated();
    // The draw call replaces both parts of the earlier base: 2500 + 2 = 2502, with the depth of 7
    // no longer counted.
    EXPECT_EQ(mesh->SharedMaterial()->renderQueue, 2502);

    // Destroyed: the shaders' own queues back.
    plaf::GameObject::DestroyImmediate(keeper);
    EXPECT_EQ(mesh->SharedMaterial()->renderQueue, plaf::Shader::kGeometryQueue);
    EXPECT_EQ(skin->SharedMaterial()->renderQueue, plaf::Shader::kTransparentQueue);
}

TEST_F(SetRenderQueueTest, AllRenderersSetsEveryActiveRendererAndTheParticles) {
    widget->drawCall = std::make_shared<plaf::UiDrawCall>(plaf::UiDrawCall{3000});
    plaf::GameObject* hidden = plaf::GameObject::Create("hidden", effect);
    auto* off = hidden->AddComponent<plaf::Renderer>();
    off->materialNames = {"off"};
    off->shaderNames = {"Unlit/Texture"};
    // Deactivated before the first frame, since collection happens there.
    hidden->SetActive(false);
    Keeper(SetRenderQueue::ALL_RENDERERS, SetRenderQueue::FRONT);
    driver.Step(0.1);
    // One base for three kinds of renderer: 3000 + 1 = 3001 on particles, mesh and plain renderer
    // alike.
    EXPECT_EQ(particles->GetMaterial()->renderQueue, 3001);
    EXPECT_EQ(mesh->SharedMaterial()->renderQueue, 3001);
    EXPECT_EQ(other->SharedMaterial()->renderQueue, 3001);
    EXPECT_EQ(off->SharedMaterial()->renderQueue, -1) << "inactive renderers are not collected";
}

TEST_F(SetRenderQueueTest, SharedParticleMaterialsAreNeverLoweredAndScalingComesBack) {
    // FRONT would give 2000 + 1 = 2001. On a shared material that value is not applied, and the
    // shader's transparent queue stays.
    widget->drawCall = std::make_shared<plaf::UiDrawCall>(plaf::UiDrawCall{2000});
    SetRenderQueue* keeper = Keeper(SetRenderQueue::PARTICLES, SetRenderQueue::FRONT);
    keeper->m_IsSharedMaterial = true;
    // Switches the particles to hierarchy scaling when the keeper applies; destroying the keeper
    // returns them to local scaling.
    keeper->m_bResetScaleMode = true;
    driver.Step(0.1);
    EXPECT_EQ(particles->SharedMaterial()->renderQueue, plaf::Shader::kTransparentQueue);
    EXPECT_EQ(particles->scalingMode, plaf::ParticleSystem::ScalingMode::Hierarchy);
    // Changed inside the same draw call object. The refresh picks it up without a frame, and as
    // 3500 + 1 = 3501 raises the queue, it is applied to the shared material too.
    widget->drawCall->renderQueue = 3500;
    keeper->RefreshRenderQueue();
    EXPECT_EQ(particles->SharedMaterial()->renderQueue, 3501);
    plaf::GameObject::DestroyImmediate(keeper);
    EXPECT_EQ(particles->scalingMode, plaf::ParticleSystem::ScalingMode::Local);
    EXPECT_EQ(particles->SharedMaterial()->renderQueue, plaf::Shader::kTransparentQueue);
}

TEST_F(SetRenderQueueTest, NothingWithoutATargetOrWithoutItsPanelAndDrawCall) {
    SetRenderQueue* keeper = Keeper(SetRenderQueue::PARTICLES, SetRenderQueue::FRONT);
    // Replaces the target set by Keeper before a frame has run, so the first frame finds no widget
    // to take a queue from.
    keeper->Target(nullptr);
    driver.Step(0.1);
    EXPECT_EQ(particles->GetMaterial()->renderQueue, -1);
    // Created without a parent and given no draw call, so neither source of a base queue exists,
    // and even a forced refresh leaves the material at -1.
    plaf::Sprite* loose = plaf::GameObject::Create("Loose")->AddComponent<plaf::Sprite>();
    keeper->Target(loose);
    keeper->RefreshRenderQueue();
    EXPECT_EQ(particles->GetMaterial()->renderQueue, -1);
}

} // namespace
