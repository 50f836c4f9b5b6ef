// The effect pool on the stepped clock with generated "SFX/" bundles: ids from 0, admission,
// loads completing inside the call or in a later frame, removals before the load, failed and
// mismatched loads, followers of destroyed targets, the holder cache, the duration timer, the
// restart of the instance's parts, its parking, the tint, the default effects and refused names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "fixtures/BundleTrees.h"
#include "platform/Animator.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/ChainParticle.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/FireChainEffect.h"
#include "presentation/effects/GhostMoveEffect.h"
#include "resources/ResourceManager.h"
#include "scene/effects/PlayerDefEffect.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "world/EffectInstance.h"
#include "world/Hero.h"
#include "world/LocatableController.h"

// Declared but not defined here: the tests pass a pointer to it and never use its members.
class HeroController;

namespace {

using nlohmann::json;
using effecttest::EffectTree;

// A controller whose data object is the hero: its object is the hero's own.
class HeroObjectController : public LocatableController {
public:
    // The hero belongs to his singleton, so the shared pointer gets a deleter that does nothing;
    // the default one would delete him together with the controller.
    void BindHero() { m_locatable = std::shared_ptr<Locatable>(&Hero::Instance(), [](Locatable*) {}); }
};

json Comp(const std::string& cls, json fields = json::object()) { return json{{"class", cls}, {"fields", fields}}; }
json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    return json{{"name", name}, {"components", components}, {"children", children}};
}

// Runs each test on a fresh root with the application object, the loader and the pool. Clock, log
// and frame driver are plain members and so exist before SetUp builds the scope, which needs the
// driver. SetUp only describes and writes bundles; none is loaded until a test plays or preloads
// it, so the first play of a name is a late load and later ones can complete inside the call.
class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = plaf::GameObject::Create("Root");
        app = root->AddComponent<AppGame>();
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        pool = scope->pool;
        // A template with every part the pool restarts, one that loops, one without a
        // configuration, one with a tint, one with scripts, and an asset that is no template.
        json parts = EffectTree("spark");
        // EffectTree already supplies the configuration and the child "ps"; the animation joins
        // the root's components, while animator and trail become further children that the tests
        // find by name.
        parts["components"].push_back(Comp("Animation", {{"defaultClip", "burst"}, {"clips", json::array({json{{"name", "burst"}, {"length", 1}}})}}));
        parts["children"].push_back(Node("anim", json::array({Comp("Animator", {{"states", {"a", "b"}}, {"defaultState", "a"}})})));
        parts["children"].push_back(Node("trail", json::array({Comp("TrailRenderer")})));
        json tinted = Node("tinted", json::array({Comp("EffectInstance", {{"m_bLoop", true}})}),
                           json::array({Node("mesh", json::array({Comp("MeshRenderer", {{"materials", {"glow"}}, {"shaders", {"Tint"}}})}))}));
        // Two chains on separate children let a test tell "the first chain" from "every chain"
        // when the instance is parked.
        json scripted = Node("scripted", json::array({Comp("EffectInstance", {{"m_bLoop", true}})}),
                             json::array({Node("c1", json::array({Comp("ChainParticle")})), Node("c2", json::array({Comp("ChainParticle")}))}));
        effecttest::WriteEffectBundles(json{{"spark", parts},
                                            {"loop", EffectTree("loop", 1.5f, true)},
                                            {"plain", Node("plain")},
                                            {"tinted", tinted},
                                            {"scripted", scripted}});
        // The description says "texture", so the bundle itself loads but does not yield a
        // template. That separates this failure from a bundle that does not exist.
        effecttest::WriteBundles({{"SFX/picture", fixturegen::SingleAssetBundle("picture", {{"width", 4}, {"height", 4}}, "texture")}});
        // The shader has to be known under the name the "tinted" mesh gives, with _TintColor among
        // its properties, for the tint test to read the colour back from the material.
        plaf::Shader::Register("Tint", true, 1, {"_TintColor"});
    }
    void TearDown() override {
        // The controller may be the marker's address rather than a real object, so it is taken
        // back before the hero is reset. The root then goes while the bundle folder still exists;
        // the scope, which deletes the folder, comes last.
        Hero::Instance().Controller(nullptr);
        Hero::ResetInstanceForTests();
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
    }
    void Step(double seconds = 0.1) { driver.Step(seconds); }
    // Frames until the effect's instance is there (or it is gone).
    EffectProxy* Loaded(int64_t id) {
        // The wait is bounded at eight frames. After that the proxy is returned as it stands, and
        // null means that the effect has left the pool's map, for example after a failed load.
        for (int i = 0; i < 8; ++i) {
            EffectProxy* proxy = pool->GetEffectById(id);
            if (!proxy || proxy->m_bLoadFinish) return proxy;
            Step();
        }
        return pool->GetEffectById(id);
    }
    // A stand-in for the hero's controller: the pool only asks whether there is one.
    void GiveHeroAController() { Hero::Instance().Controller(reinterpret_cast<HeroController*>(&heroMarker)); }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = nullptr;
    AppGame* app = nullptr;
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
    EffectManager* pool = nullptr;
    // Lends its address as a non-null controller; its value is never read.
    int heroMarker = 0;
};

TEST_F(EffectPoolTest, IdsStartAtZeroAndALoadedBundleCompletesInsideTheCall) {
    std::vector<int64_t> seen;
    // Reads the id from the holder and not from the call's result, because the callback can run
    // before PlayEffect has returned. It thereby also shows that the proxy knows its id by then.
    auto record = [&](plaf::GameObject& holder) { seen.push_back(holder.GetComponent<EffectProxy>()->sfxId); };
    EXPECT_EQ(pool->PlayEffect("spark", plaf::Vector3{1, 2, 3}, {}, record), 0);
    EXPECT_TRUE(seen.empty()) << "the bundle loads in a later frame";
    ASSERT_TRUE(Loaded(0));
    EXPECT_EQ(seen, (std::vector<int64_t>{0}));

    // The first play left the bundle loaded, so this one needs no frame: callback, instance and
    // finished flag are all there when the call returns.
    const int64_t second = pool->PlayEffect("spark", plaf::Vector3{}, {}, record);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1})) << "loaded already: the callback ran before the id came back";
    EffectProxy* proxy = pool->GetEffectById(1);
    ASSERT_TRUE(proxy && proxy->m_bLoadFinish);
    EXPECT_EQ(proxy->GetGameObject()->Name(), "spark");
    EXPECT_EQ(proxy->fileName, "SFX/spark");
    ASSERT_TRUE(proxy->AssetInsGameObject);
    EXPECT_EQ(proxy->AssetInsGameObject->Parent(), proxy->GetGameObject());
    // This overload takes its id from the same sequence. The id comes back at once although the
    // "loop" bundle has not been loaded yet.
    EXPECT_EQ(pool->PlayEffect("loop", nullptr, false, false), 2);
}

TEST_F(EffectPoolTest, AdmissionWantsAnActiveTargetAndCapsEverythingButTheHero) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    plaf::GameObject* asleep = plaf::GameObject::Create("Asleep", root);
    asleep->SetActive(false);
    // The two flags are follow and flush. A sleeping target is refused without flush and accepted
    // with it, but flush does not help a follower that has no target at all.
    EXPECT_EQ(pool->PlayEffect("spark", asleep, true, false), -1);
    EXPECT_NE(pool->PlayEffect("spark", asleep, true, true), -1) << "flushed";
    EXPECT_EQ(pool->PlayEffect("spark", nullptr, true, true), -1) << "following nothing, even flushed";
    EXPECT_EQ(pool->LiveEffects().size(), 1u) << "refusals create nothing";

    // Without a hero controller there is no cap.
    while (pool->LiveEffects().size() < 101) ASSERT_NE(pool->PlayEffect("spark", unit, true, false), -1);
    EXPECT_NE(pool->PlayEffect("spark", unit, true, false), -1);

    GiveHeroAController();
    plaf::GameObject* heroObject = plaf::GameObject::Create("Hero", root);
    // The controller's data object is the hero himself, which makes this object count as the
    // hero's own when the cap is checked.
    heroObject->AddComponent<HeroObjectController>()->BindHero();
    // With 102 live the cap now refuses an ordinary follower. The three plays after it pass for
    // different reasons: the hero's object, the flush flag, and a position instead of a target.
    EXPECT_EQ(pool->PlayEffect("spark", unit, true, false), -1) << "more than 100 live";
    EXPECT_NE(pool->PlayEffect("spark", heroObject, true, false), -1) << "the hero's own object";
    EXPECT_NE(pool->PlayEffect("spark", unit, true, true), -1) << "flushed";
    EXPECT_NE(pool->PlayEffect("spark", plaf::Vector3{}, {}), -1) << "no target";

    // A destroyed holder is dropped from the map by the next admission, one per call.
    const size_t live = pool->LiveEffects().size();
    // Id 0 is the flushed effect on the sleeping unit, as the refusal before it used up no id.
    // Destroying its holder immediately unmaps it without waiting for a frame or another play, so
    // the live count falls by exactly one.
    plaf::GameObject::DestroyImmediate(pool->GetEffectById(0)->GetGameObject());
    EXPECT_FALSE(pool->HasEffect(0)) << "its destruction unmapped it";
    EXPECT_EQ(pool->LiveEffects().size(), live - 1);
}

TEST_F(EffectPoolTest, AnEffectRemovedBeforeItsLoadLeavesNothing) {
    int loads = 0;
    const int64_t id = pool->PlayEffect("spark", plaf::Vector3{}, {}, [&](plaf::GameObject&) { ++loads; });
    // The pointer stays valid after the removal because the holder goes into the cache, switched
    // off, instead of being destroyed.
    plaf::GameObject* holder = pool->GetEffectById(id)->GetGameObject();
    pool->RemoveEffect(id);
    EXPECT_FALSE(pool->HasEffect(id));
    // Five frames are well past the latency of one, so a callback or an instance that still came
    // through would show up here.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_FALSE(holder->ActiveSelf()) << "cached";
    EXPECT_EQ(pool->CachedProxyCount(), 1u);
    // The loader still knows the bundle, but its count is back at zero: a load that finishes after
    // the removal must not leave a reference behind.
    EXPECT_EQ(scope->loader->GetAssetBundleRef("SFX/spark")->Ref, 0) << "no holder keeps the bundle";
}

TEST_F(EffectPoolTest, AMissingOrWrongBundleIsAFailedLoad) {
    int failed = 0, finished = 0;
    std::vector<int64_t> failedIds;
    // A bundle that does not exist fails inside the call, as no frame is stepped before the
    // checks. The failed callback therefore cannot use the returned id and takes it from the
    // processor, which must match what the call returns afterwards.
    const int64_t missing = pool->PlayEffect("nothing", plaf::Vector3{}, {}, [&](plaf::GameObject&) { ++finished; },
                                             [&](LoadFinishedProcessor& p) {
                                                 ++failed;
                                                 failedIds.push_back(
                                                     dynamic_cast<EffectManager::LoadEffectFinishedProcessor&>(p).sfxId);
                                             });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(failedIds, (std::vector<int64_t>{missing}));
    EXPECT_FALSE(pool->HasEffect(missing));

    // A bundle whose asset is no template: the failed path and one line.
    const int64_t picture = pool->PlayEffect("picture", plaf::Vector3{}, {}, {}, [&](LoadFinishedProcessor&) { ++failed; });
    // This bundle exists, so the failure can only come once it has loaded and its asset is looked
    // at; hence the frames.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(pool->HasEffect(picture));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SFX/picture holds no template"), 1u);
    // Neither path reported success. The second play passes an empty callback, so this count
    // speaks for the first one.
    EXPECT_EQ(finished, 0);
}

TEST_F(EffectPoolTest, AFollowerOfADestroyedTargetLeavesTheMapAndItsInstanceIsParked) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    const int64_t id = pool->PlayEffect("spark", unit, true, false);
    EffectProxy* proxy = Loaded(id);
    ASSERT_TRUE(proxy);
    // A Ref turns null when its object is destroyed, whereas a plain pointer would dangle. The
    // holder is a child of the unit and dies with it, so the instance has to be taken out of the
    // holder during that destruction to survive.
    plaf::Ref<plaf::GameObject> instance(proxy->AssetInsGameObject.Get());
    plaf::GameObject::DestroyImmediate(unit);
    EXPECT_FALSE(pool->HasEffect(id));
    ASSERT_TRUE(instance) << "parked in its bundle's pool";
    // This far position and the inactive layer are the marks of a parked instance, as opposed to
    // one that merely lost its parent.
    EXPECT_EQ(instance->GetTransform().Position(), (plaf::Vector3{1000, 0, 0}));
    EXPECT_EQ(instance->Layer(), plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
}

TEST_F(EffectPoolTest, AHolderReturnedWhileTwentyOneAreCachedIsDestroyed) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 22; ++i) ids.push_back(pool->PlayEffect("spark", plaf::Vector3{}, {}));
    plaf::Ref<plaf::GameObject> last(pool->GetEffectById(ids.back())->GetGameObject());
    // Holders go back in play order. The first 21 fill the cache; the 22nd finds 21 there already
    // and is destroyed instead of cached, which is why the Ref was taken to the last one.
    for (int64_t id : ids) pool->RemoveEffect(id);
    EXPECT_EQ(pool->CachedProxyCount(), 21u);
    Step();
    EXPECT_FALSE(last) << "destroyed";
    // The newest cached holder is reused first.
    EXPECT_EQ(pool->GetEffectProxy()->GetGameObject()->ActiveSelf(), true);
    // Taking a holder out by hand lowers the cache from 21 to 20 and switches the holder on,
    // without an effect being played.
    EXPECT_EQ(pool->CachedProxyCount(), 20u);
}

TEST_F(EffectPoolTest, ANonLoopingEffectEndsByItsDurationUnlessKept) {
    const int64_t ends = pool->PlayEffect("spark", plaf::Vector3{}, {});
    const int64_t kept = pool->PlayEffect("spark", plaf::Vector3{}, {});
    const int64_t loops = pool->PlayEffect("loop", plaf::Vector3{}, {});
    int stopped = 0;
    // Set before the load, so the mark has to outlast the arrival of the instance, when the
    // duration timer would start.
    pool->GetEffectById(kept)->NotRemoveByDurationTime();
    Step(0.05);  // loaded and started in this frame
    ASSERT_TRUE(pool->GetEffectById(ends)->m_bLoadFinish);
    // The configuration belongs to the loaded instance, so the callback can be set only now. It
    // counts calls with this effect's id, and one removal must give one call.
    pool->GetEffectById(ends)->effectInstance->CallBack = [&](int64_t id) { stopped += id == ends; };
    // Fourteen steps of 0.1 s stay below the template's 1.5 s. The two steps after them reach 1.6
    // s, so a small rounding error in the summed time cannot decide the result.
    for (int i = 0; i < 14; ++i) Step(0.1);  // 1.4 s after the start
    EXPECT_TRUE(pool->HasEffect(ends)) << "not before 1.5 s";
    Step(0.1);
    Step(0.1);
    EXPECT_FALSE(pool->HasEffect(ends));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(pool->HasEffect(kept));
    EXPECT_TRUE(pool->HasEffect(loops));
}

TEST_F(EffectPoolTest, AStopScheduledForARemovedEffectSparesTheNextOneOnItsHolder) {
    const int64_t first = pool->PlayEffect("spark", plaf::Vector3{}, {});
    ASSERT_TRUE(Loaded(first));
    pool->RemoveEffect(first);
    // The removed effect's holder is the only one in the cache, so this play gets it. The new
    // effect loops and has no end of its own.
    const int64_t next = pool->PlayEffect("loop", plaf::Vector3{}, {});
    ASSERT_EQ(pool->GetEffectById(next)->GetGameObject()->Name(), "loop") << "the same holder, reused";
    // Two seconds pass the 1.5 s at which the stop of the removed "spark" was due. If that stop
    // were tied to the holder and not to the effect, it would remove the looping one here.
    for (int i = 0; i < 20; ++i) Step(0.1);
    EXPECT_TRUE(pool->HasEffect(next));
}

TEST_F(EffectPoolTest, PlayRestartsTheInstancesParts) {
    const int64_t id = pool->PlayEffect("spark", plaf::Vector3{}, {});
    EffectProxy* proxy = Loaded(id);
    ASSERT_TRUE(proxy);
    plaf::GameObject* instance = proxy->AssetInsGameObject.Get();
    auto* ps = instance->FindChild("ps")->GetComponent<plaf::ParticleSystem>();
    auto* animator = instance->FindChild("anim")->GetComponent<plaf::Animator>();
    auto* trail = instance->FindChild("trail")->GetComponent<plaf::TrailRenderer>();
    ASSERT_EQ(proxy->effectInstance.Get(), instance->GetComponent<EffectInstance>());
    EXPECT_TRUE(ps->IsPlaying());
    // The counters of a new instance start at zero, so one clear and one animator update are the
    // work of this single play.
    EXPECT_EQ(ps->Clears(), 1);
    EXPECT_EQ(animator->Updates(), 1);
    EXPECT_EQ(animator->CurrentState(), "a");
    EXPECT_EQ(trail->Clears(), 1);
    EXPECT_TRUE(instance->GetComponent<plaf::Animation>()->IsPlaying("burst"));

    // Removed: the parts are cleared and switched off, the instance parked.
    pool->RemoveEffect(id);
    // Removal clears the particles a second time but disables trail, animator and animation, so
    // the next play has to enable them again.
    EXPECT_EQ(ps->Clears(), 2);
    EXPECT_FALSE(trail->Enabled());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(instance->GetComponent<plaf::Animation>()->Enabled());
    // Reused from its bundle's pool by the next effect: everything runs again.
    const int64_t again = pool->PlayEffect("spark", plaf::Vector3{}, {});
    // The same instance comes back from the bundle's pool. The bundle is loaded, so it is attached
    // when the call returns and no frame is needed.
    ASSERT_EQ(pool->GetEffectById(again)->AssetInsGameObject.Get(), instance);
    EXPECT_TRUE(trail->Enabled());
    EXPECT_TRUE(animator->Enabled());
    // One update for each of the two plays; the removal in between added none.
    EXPECT_EQ(animator->Updates(), 2);
}

TEST_F(EffectPoolTest, ParkingStopsTheFirstChainAndEveryOtherScript) {
    const int64_t id = pool->PlayEffect("scripted", plaf::Vector3{}, {});
    EffectProxy* proxy = Loaded(id);
    ASSERT_TRUE(proxy);
    plaf::GameObject* instance = proxy->AssetInsGameObject.Get();
    // Inactive children are included, and the chain on c1 comes before the one on c2. This order
    // decides which chain counts as the first below.
    std::vector<ChainParticle*> chains = instance->GetComponentsInChildren<ChainParticle>(true);
    ASSERT_EQ(chains.size(), 2u);
    for (ChainParticle* chain : chains) chain->mPlay = true;
    // Ghost and fire scripts go both on the instance's root and on a child, so a stop that looked
    // at just one of these levels would leave one running.
    auto* ghostA = instance->AddComponent<GhostMoveEffect>();
    auto* ghostB = instance->FindChild("c1")->AddComponent<GhostMoveEffect>();
    auto* fireA = instance->AddComponent<FireChainEffect>();
    auto* fireB = instance->FindChild("c2")->AddComponent<FireChainEffect>();
    auto* def = instance->AddComponent<PlayerDefEffect>();
    plaf::GameObject* watched = plaf::GameObject::Create("Watched", root);
    def->Play(watched);
    // Any value other than zero will do: parking puts both start times back to zero, and that is
    // how the stop is seen.
    fireA->m_startPlayTime = fireB->m_startPlayTime = 5;
    // The tasks are started by name, and the same name is used afterwards to ask whether they
    // still run.
    for (GhostMoveEffect* ghost : {ghostA, ghostB}) ghost->StartTask("RunGhostMove", ghost->RunGhostMove(0));
    pool->RemoveEffect(id);
    EXPECT_FALSE(chains[0]->mPlay);
    EXPECT_TRUE(chains[1]->mPlay) << "only the first chain";
    EXPECT_TRUE(fireA->m_startPlayTime == 0 && fireB->m_startPlayTime == 0) << "fire chains also stop when parked";
    EXPECT_FALSE(ghostA->IsTaskRunning("RunGhostMove"));
    EXPECT_FALSE(ghostB->IsTaskRunning("RunGhostMove"));
    EXPECT_EQ(def->Target(), nullptr);
}

TEST_F(EffectPoolTest, ATintBeforeTheArrivalIsNotOnTheInstanceUntilTheColourChanges) {
    const plaf::Vector4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const int64_t id = pool->PlayEffect("tinted", plaf::Vector3{}, {});
    // The call succeeds although there is no instance yet: the proxy records the colour, and the
    // arrival does not put it on the material.
    EXPECT_TRUE(pool->SetEffectColor(id, red));
    EffectProxy* proxy = Loaded(id);
    ASSERT_TRUE(proxy);
    auto* mesh = proxy->AssetInsGameObject->FindChild("mesh")->GetComponent<plaf::MeshRenderer>();
    EXPECT_NE(mesh->Materials()[0]->GetVector("_TintColor"), red);
    // The proxy already holds red, so asking for red counts as no change and the material is not
    // touched. Blue differs from the recorded red and does get through.
    pool->SetEffectColor(id, red);
    EXPECT_NE(mesh->Materials()[0]->GetVector("_TintColor"), red) << "the same colour again changes nothing";
    pool->SetEffectColor(id, blue);
    EXPECT_EQ(mesh->Materials()[0]->GetVector("_TintColor"), blue);
    // An id that is not live is answered with false and has no other effect.
    EXPECT_FALSE(pool->SetEffectColor(-1, blue));
}

TEST_F(EffectPoolTest, DefaultEffectsFollowTheNamedNodesOfTheModel) {
    plaf::GameObject* model = plaf::GameObject::Create("Model", root);
    // Head lies below Body and not directly below the model, so the search for a node has to go
    // deeper than the direct children.
    plaf::GameObject* head = plaf::GameObject::Create("Head", plaf::GameObject::Create("Body", model));
    plaf::GameObject* hand = plaf::GameObject::Create("Hand", model);
    // Entries are separated by bars and each is a node and an effect joined by one colon. "bad"
    // has no colon, "x:y:z" has two, and the model has no node named Tail, so two of the five
    // entries play.
    pool->AddDefaultSfx("Head:spark|bad|x:y:z|Hand:loop|Tail:plain", model);
    ASSERT_EQ(pool->LiveEffects().size(), 2u);
    EXPECT_EQ(effecttest::LastLive("spark")->GetGameObject()->Parent(), head);
    EXPECT_EQ(effecttest::LastLive("loop")->GetGameObject()->Parent(), hand);
    pool->AddDefaultSfx("", model);
    EXPECT_EQ(pool->LiveEffects().size(), 2u);
}

TEST_F(EffectPoolTest, PlacesScalesAndMovesItsHolders) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    unit->GetTransform().SetPosition({5, 0, 5});
    const plaf::Quaternion turn = plaf::Euler(0, 90, 0);
    // The same arguments with and without following: the first effect stands free at (9, 9, 9)
    // with the given scale, while the second becomes a child of the unit and ignores the position,
    // sitting at the unit's origin.
    const int64_t placed = pool->PlayEffect("spark", unit, false, {9, 9, 9}, turn, {2, 2, 2}, false);
    const int64_t follows = pool->PlayEffect("spark", unit, true, {9, 9, 9}, turn, {1, 1, 1}, false);
    EffectProxy* a = pool->GetEffectById(placed);
    EffectProxy* b = pool->GetEffectById(follows);
    EXPECT_EQ(a->GetGameObject()->Parent(), nullptr);
    EXPECT_EQ(a->GetTransform().Position(), (plaf::Vector3{9, 9, 9}));
    EXPECT_EQ(a->GetTransform().LocalScale(), (plaf::Vector3{2, 2, 2}));
    EXPECT_EQ(b->GetGameObject()->Parent(), unit);
    EXPECT_EQ(b->GetTransform().LocalPosition(), (plaf::Vector3{}));
    EXPECT_TRUE(pool->SetPosition(placed, {1, 1, 1}));
    EXPECT_EQ(a->GetTransform().Position(), (plaf::Vector3{1, 1, 1}));
    // A position for an id that is not live is refused in the same way as a colour.
    EXPECT_FALSE(pool->SetPosition(99, {1, 1, 1}));

    // A recorded scale is the instance's, on arrival and at once while loaded.
    a->SetScale(3);
    ASSERT_TRUE(Loaded(placed));
    // The recorded 3 is the instance's own local scale; the holder's scale of 2 from the play call
    // is a separate value.
    EXPECT_EQ(a->AssetInsGameObject->GetTransform().LocalScale(), (plaf::Vector3{3, 3, 3}));
    a->ResetScale();
    EXPECT_EQ(a->AssetInsGameObject->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
}

TEST_F(EffectPoolTest, AWindowModelsWaitingScaleAppliesOnArrival) {
    plaf::GameObject* view = plaf::GameObject::Create("View", root);
    // The window model component sits on an ancestor of the effect's target, and the wait scale is
    // tested in that setting.
    view->AddComponent<UICharacter3DModel>();
    plaf::GameObject* node = plaf::GameObject::Create("Node", view);
    const int64_t id = pool->PlayEffect("spark", node, true, false);
    EffectProxy* proxy = pool->GetEffectById(id);
    proxy->GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));  // as the view puts it
    proxy->SetWaitScale(4);
    ASSERT_TRUE(Loaded(id));
    EXPECT_EQ(proxy->AssetInsGameObject->GetTransform().LocalScale(), (plaf::Vector3{4, 4, 4}));
    // The instance takes over the layer its holder was given while the load was still running.
    EXPECT_EQ(proxy->AssetInsGameObject->Layer(), plaf::LayerMask::NameToLayer("GUILayer"));
    // The waiting scale is used up by the arrival and returns to 1, so it cannot be applied a
    // second time.
    EXPECT_FLOAT_EQ(proxy->m_WaitScale, 1);
    EXPECT_TRUE(proxy->GetGameObject()->ActiveSelf());
}

TEST_F(EffectPoolTest, UnsafeNamesAreRefusedAndLogged) {
    const size_t held = pool->CachedProxyCount();
    // A leading parent step, one inside the path, an absolute path, a backslash and an empty name:
    // each must be refused before a bundle path is built from it.
    for (const char* name : {"../escape", "a/../../b", "/abs", "back\\slash", ""})
        EXPECT_EQ(pool->PlayEffect(name, plaf::Vector3{}, {}), -1) << name;
    EXPECT_TRUE(pool->LiveEffects().empty());
    EXPECT_EQ(pool->CachedProxyCount(), held) << "no holder was taken";
    // One warning for each of the five names, the empty one included.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "effect refused"), 5u);
    EXPECT_NE(pool->PlayEffect("spark", plaf::Vector3{}, {}), -1);
}

TEST_F(EffectPoolTest, PreloadingAndShutdown) {
    // The result tells whether a load was started: true for a bundle not yet loaded, false once it
    // is there.
    EXPECT_TRUE(pool->PreLoadEffectByName("loop"));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(pool->PreLoadEffectByName("loop")) << "loaded already";
    EXPECT_FALSE(pool->PreLoadEffect(1));
    const int64_t id = pool->PlayEffect("loop", plaf::Vector3{}, {});
    plaf::Ref<plaf::GameObject> holder(pool->GetEffectById(id)->GetGameObject());
    pool->DeInit();
    EXPECT_TRUE(pool->LiveEffects().empty());
    // DeInit empties the map at once; the holder is checked after a further frame, when a deferred
    // destruction has also taken place.
    Step();
    EXPECT_FALSE(holder);
}

} // namespace
