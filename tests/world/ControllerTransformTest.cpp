// The controller's transform, distances and ray test, its anchors and cached look-ups, what
// the camera can see, show and hide with the mini-map notice, and the click default.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AudioHooks.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/ControllerHooks.h"
#include "world/ControllerTestSupport.h"
#include "world/WorldTestSupport.h"

using namespace ctrltest;

namespace {

// Adds only a factory to the shared controller fixture. The members the tests lean on (app, hero,
// hooks, journal, bus) come from the test support, and hero stays unset until a test assigns it,
// which several tests use as a case of its own.
class ControllerTransformTest : public ControllerTest {
protected:
    // The object hangs below the unit root and owns the component, so callers keep a plain
    // pointer. The name matters: it turns up in journal and hook lines such as "ShowChoosedEffect
    // hero c 1 0".
    TestController* NewController(const std::string& name) {
        return plaf::GameObject::Create(name, app->_UnitRoot)->AddComponent<TestController>();
    }
};

// For vectors that went through a quaternion or a square root. Values that are stored as given are
// compared exactly with EXPECT_EQ instead.
void ExpectNear(const plaf::Vector3& got, const plaf::Vector3& want) { worldtest::ExpectNear(got, want, 1e-5); }

} // namespace

TEST_F(ControllerTransformTest, DirectionIsStoredFlatAndTurnsTheModelHolder) {
    TestController* c = NewController("c");
    // A new controller's direction is the forward axis of its rotation.
    EXPECT_EQ(c->DirectionReal(), plaf::Rotate(c->RotationReal(), {0, 0, 1}));
    // The model is loaded first because the checks below read m_MeshObject, the holder that has to
    // follow each turn.
    c->LoadResPathId(kWolfModel, 1);
    // The y of 7 is dropped and the rest is kept unnormalised as {3, 0, 4}. Its length is 5, so
    // the rotation's forward axis becomes 3/5 = 0.6 and 4/5 = 0.8.
    c->SetDirectionReal({3, 7, 4});
    EXPECT_EQ(c->DirectionReal(), (plaf::Vector3{3, 0, 4}));
    ExpectNear(plaf::Rotate(c->RotationReal(), {0, 0, 1}), {0.6f, 0, 0.8f});
    EXPECT_EQ(c->m_MeshObject->GetTransform().Rotation(), c->RotationReal()) << "AmendQuat is the identity";

    // The same value again changes nothing: the holder keeps a turn made meanwhile.
    plaf::Quaternion other = plaf::LookRotation({-1, 0, 0});
    // Turning the holder behind the controller's back makes a needless write visible: had the
    // repeated direction been applied, this rotation would be overwritten.
    c->m_MeshObject->GetTransform().SetRotation(other);
    c->SetDirectionReal({3, 0, 4});
    EXPECT_EQ(c->m_MeshObject->GetTransform().Rotation(), other);

    // A rotation gives its forward axis, y included.
    plaf::Quaternion down = plaf::LookRotation({0, -1, 1});
    // Unlike SetDirectionReal this path keeps y. {0, -1, 1} has length sqrt(2), so both parts come
    // out as sqrt(0.5), about 0.707.
    c->SetRotationReal(down);
    ExpectNear(c->DirectionReal(), {0, -std::sqrt(0.5f), std::sqrt(0.5f)});
    EXPECT_EQ(c->m_MeshObject->GetTransform().Rotation(), down);
    // A new holder takes the current rotation.
    c->LoadResPathId(kFoxModel, 1);
    EXPECT_EQ(c->m_MeshObject->GetTransform().Rotation(), down);

    c->RelocateRealTransform({1, 2, 3}, {0, 0, -1});
    EXPECT_EQ(c->PositionReal(), (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(c->DirectionReal(), (plaf::Vector3{0, 0, -1}));
}

TEST_F(ControllerTransformTest, DistancesAndTheInteractiveArea) {
    TestController* c = NewController("c");
    TestController* h = NewController("hero");
    c->SetPositionReal({0, 0, 0});
    EXPECT_FALSE(c->IsInInteractiveArea(-1)) << "no hero controller";
    hero = h;
    // A negative range selects the default reach of 1.5, while 3 and 0 are taken as given. The
    // border counts as inside: 1.5 passes and 1.5001 fails, and range 0 still holds at distance 0.
    struct Case {
        float heroX, range;
        bool inside;
    } cases[] = {{1.5f, -1, true}, {1.5001f, -1, false}, {3, 3, true}, {3.01f, 3, false}, {0, 0, true}};
    for (const Case& k : cases) {
        // The other controller stands at the origin, so heroX is the distance itself.
        h->SetPositionReal({k.heroX, 0, 0});
        EXPECT_EQ(c->IsInInteractiveArea(k.range), k.inside) << k.heroX << " " << k.range;
    }
    // A 3-4-5 triangle gives 5 and 25 without rounding trouble.
    h->SetPositionReal({3, 4, 0});
    EXPECT_FLOAT_EQ(c->GetDistance(*h), 5);
    EXPECT_FLOAT_EQ(c->GetDistanceSq(*h), 25);
    EXPECT_FLOAT_EQ(c->GetDistance(plaf::Vector3{0, 0, 2}), 2);
}

TEST_F(ControllerTransformTest, CheckRayLooksAheadOfTheModelHolder) {
    TestController* c = NewController("c");
    c->LoadResPathId(kWolfModel, 1);
    c->SetDirectionReal({1, 0, 0});  // the holder faces +x
    int player = plaf::LayerMask::NameToLayer("PlayerLayer");
    int obstacle = plaf::LayerMask::NameToLayer("NavMeshObstacle");
    struct Case {
        const char* what;
        plaf::Vector3 center;  // of a box 0.5 x 0.2 x 0.5
        int layer;
        bool hit;
    } cases[] = {
        {"a player 0.25 ahead", {0.5f, 0.5f, 0}, player, true},
        {"an obstacle 0.25 ahead", {0.5f, 0.5f, 0}, obstacle, true},
        {"beyond 0.4", {0.75f, 0.5f, 0}, player, false},
        {"below the raised ray", {0.5f, 0, 0}, player, false},
        {"another layer", {0.5f, 0.5f, 0}, 0, false},
        {"behind", {-0.5f, 0.5f, 0}, player, false},
    };
    for (const Case& k : cases) {
        // Boxes would pile up otherwise, and a hit from an earlier case would hide a miss in this
        // one.
        plaf::Physics::Clear();
        // The size is the full extent. A box centred at x 0.5 starts at 0.25, within the reach of
        // 0.4, and one at 0.75 starts at 0.5, beyond it. At y 0.5 the box spans 0.4 to 0.6, at y 0
        // only -0.1 to 0.1, which the raised ray passes over.
        plaf::Physics::AddBox(k.center, {0.5f, 0.2f, 0.5f}, k.layer);
        EXPECT_EQ(c->CheckRay({0, 0, 0}), k.hit) << k.what;
    }
}

TEST_F(ControllerTransformTest, CanSeeByTheCameraMaskOrDuringACutscene) {
    TestController* c = NewController("c");
    int creature = plaf::LayerMask::NameToLayer("CreatureLayer");
    int road = plaf::LayerMask::NameToLayer("RoadLayer");
    std::optional<int32_t> mask;
    bool cutscene = false;
    // Both hooks capture by reference, so each case just changes the two locals.
    ControllerHooks::Get().CameraCullingMask = [&] { return mask; };
    AudioHooks::Get().IsPlayCutScene = [&] { return cutscene; };
    // Without a mask nothing is seen, even in a cutscene. A cutscene lets the creature layer
    // through an empty mask but not the road layer, which still needs its own bit.
    struct Case {
        std::optional<int32_t> mask;
        bool cutscene;
        int layer;
        bool seen;
    } cases[] = {
        {std::nullopt, true, creature, false}, {1 << creature, false, creature, true}, {1 << road, false, creature, false},
        {0, true, creature, true},             {0, true, road, false},                {1 << road, true, road, true},
    };
    for (const Case& k : cases) {
        mask = k.mask;
        cutscene = k.cutscene;
        c->GetGameObject()->SetLayer(k.layer);
        EXPECT_EQ(c->CanSeeLocatable(), k.seen) << k.cutscene << " " << k.layer;
    }
}

TEST_F(ControllerTransformTest, NamedLookUpsAreCachedUntilConfigured) {
    TestController* c = NewController("c");
    c->SetData(std::make_shared<Locatable>(ObjectDef::OBJECT_TYPE::TYPE_STATICOBJECT));
    plaf::GameObject* root = plaf::GameObject::Create("root");
    plaf::GameObject* deep = plaf::GameObject::Create("target", plaf::GameObject::Create("a", root));
    // This one sits nearer the root but comes after "a", so finding `deep` first shows that the
    // search goes down into a child before trying the next sibling.
    plaf::GameObject* later = plaf::GameObject::Create("target", root);
    plaf::GameObject* otherRoot = plaf::GameObject::Create("other");
    plaf::GameObject* otherTarget = plaf::GameObject::Create("target", otherRoot);

    EXPECT_EQ(c->GetGd(root, "target"), deep);
    deep->SetName("renamed");  // a new search would find `later`
    EXPECT_EQ(c->GetGd(root, "target"), deep) << "searched once";
    EXPECT_EQ(c->GetGd(otherRoot, "target"), otherTarget) << "keyed by the root too";
    EXPECT_EQ(c->GetGd(root, "late"), nullptr);
    plaf::GameObject::Create("late", root);
    EXPECT_EQ(c->GetGd(root, "late"), nullptr) << "a miss is cached";

    // Configuring drops hits and misses alike: "late" is found now, and "target" resolves to
    // `later` because the first match was renamed.
    c->ConfigComponent();
    EXPECT_NE(c->GetGd(root, "late"), nullptr);
    EXPECT_EQ(c->GetGd(root, "target"), later);
    EXPECT_EQ(c->GetGd(nullptr, "target"), nullptr);
}

TEST_F(ControllerTransformTest, ShowHideAndTheMiniMapNotice) {
    RecordEvents();
    TestController* c = NewController("c");
    c->Guid = Id(2, 4);
    std::string uid = " uid " + std::to_string(c->Guid.value);
    // Drops the lines written while the controller was created.
    journal.clear();
    c->SetLogicActive(true);
    EXPECT_TRUE(c->m_isActive);
    EXPECT_TRUE(c->m_bShowSelfMesh);
    c->SetLogicActive(true);  // unchanged: nothing
    c->SetLogicActive(false);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->m_bShowSelfMesh);
    // The object and the controller's flag now disagree, so the next call is not a repeat even
    // though it passes false again.
    c->GetGameObject()->SetActive(true);
    c->SetLogicActive(false);  // the object is active again: hidden once more
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    // Events are queued until the bus updates, so this has to come before the journal is filtered
    // and compared.
    bus.Update();
    // rfind with position 0 tests the prefix, so only lines starting with "event" stay.
    std::erase_if(journal, [](const std::string& line) { return line.rfind("event", 0) != 0; });  // the enable notes
    EXPECT_EQ(journal, (Journal{"event 397" + uid + " shown 1", "event 397" + uid + " shown 0", "event 397" + uid + " shown 0"}));

    // Only the object is switched on. The mesh flag is still false, and that is what holds back
    // the first notice.
    c->GetGameObject()->SetActive(true);
    journal.clear();
    c->OnSceneLoadFinished();  // hidden: no notice
    c->ShowSelf(true);
    c->OnSceneLoadFinished();
    bus.Update();
    // Both call lines come first because the two notices, one from ShowSelf and one from the
    // second OnSceneLoadFinished, wait in the queue until the update.
    EXPECT_EQ(journal, (Journal{"c OnSceneLoadFinished", "c OnSceneLoadFinished", "event 397" + uid + " shown 1",
                                "event 397" + uid + " shown 1"}));
}

TEST_F(ControllerTransformTest, ClickPlateAndAnchorDefaults) {
    TestController* c = NewController("c");
    c->OnClick();  // no hero controller: nothing
    EXPECT_TRUE(hooks.empty());
    hero = NewController("hero");
    c->OnClick();
    c->CloseChooseRing();
    c->OnClick();
    // Moves the clock on, so the expiry checked below is told apart from a plain 10.
    Step(5);
    c->AddForceShowNameIcon();
    EXPECT_FLOAT_EQ(c->OutOfRangDisTime, static_cast<float>(plaf::Time::RealtimeSinceStartup()) + 10);
    // The click, the close and the second click leave two ring lines between them; the plate
    // request adds the third.
    EXPECT_EQ(hooks, (Journal{"ShowChoosedEffect hero c 1 0", "ShowChoosedEffect hero c 0 0", "AddUnitIcon c"}));

    EXPECT_FLOAT_EQ(c->NameHeight(), 0.3f);
    EXPECT_FLOAT_EQ(c->modelScale(), 1);
    EXPECT_TRUE(c->IsVisibleByPlayer());
    EXPECT_TRUE(c->CanTouch());
    EXPECT_TRUE(c->IsCheckNeedUpdate());
    EXPECT_EQ(c->CenterGO(), nullptr);
    // The limit is kept squared, 14 * 14, for comparison with squared distances.
    EXPECT_EQ(LocatableController::sqr_VISIBLE_DIS, 196);
}
