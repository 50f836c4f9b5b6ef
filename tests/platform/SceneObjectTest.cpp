/*
 * Checks the rules of the object tree and of the frame pass, from look-ups and reparenting to hook
 * order and destruction. The tests build small trees, attach recorders that write their hooks to
 * the fixture's journal, and move time on with Step. Comparing the journal with a full list tests
 * the order of hooks as well as their presence. Refused moves and failing hooks are counted in the
 * fixture's log. Tests about teardown reset the fixture's driver themselves, after which the
 * objects must no longer be used.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/Layers.h"
#include "SceneTestSupport.h"

using namespace scenetest;
using plaf::GameObject;

namespace {

class SceneObjectTest : public SceneTest {};

TEST_F(SceneObjectTest, HierarchyLookUps) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    // A second child with the same name, so that the look-ups below show which of the two they
    // choose.
    GameObject* a2 = GameObject::Create("a", root);
    a->SetActive(false);

    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(1), a2);
    EXPECT_EQ(a2->SiblingIndex(), 1u);
    EXPECT_EQ(root->FindChild("a"), a);  // first of that name
    EXPECT_EQ(root->FindByPath("a/b/c"), c);  // inactive objects count
    // An empty path segment matches nothing; it is not skipped to reach a deeper object.
    EXPECT_EQ(root->FindByPath("a//c"), nullptr);
    EXPECT_EQ(root->FindByPath("a/x"), nullptr);
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(c));
    // Switching "a" off makes everything below it inactive in the hierarchy, but leaves each
    // object's own flag as it was.
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());

    // Scene-wide look-up sees active objects only.
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    // The first "a" is inactive at this point, so the search passes over it and settles on the
    // second one of that name.
    EXPECT_EQ(GameObject::Find("root/a"), a2);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("c"), c);
    // A leading slash is accepted, with the path starting at a root object.
    EXPECT_EQ(GameObject::Find("/root/a/b/c"), c);
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    GameObject* p = GameObject::Create("p");
    p->GetTransform().SetLocalPosition({10, 0, 0});
    p->GetTransform().SetLocalScale({2, 2, 2});
    // 90 degrees about y.
    p->GetTransform().SetLocalRotation({0, std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    GameObject* child = GameObject::Create("child", p);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by
    // (10, 0, 0), giving (10, 0, -2).
    plaf::Vector3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.z, -2, 1e-5);

    // By default the world placement is kept, so the local position becomes the former world one.
    // The object joins the end of the root list.
    child->SetParent(nullptr);
    EXPECT_EQ(driver->Root(driver->RootCount() - 1), child);
    EXPECT_NEAR(child->GetTransform().LocalPosition().z, -2, 1e-5);

    child->SetParent(p, false);  // keeps the local placement
    EXPECT_NEAR(child->GetTransform().LocalPosition().z, -2, 1e-5);

    // The child is under "p" at this point. The move is refused with one logged error, and "p"
    // stays a root.
    p->SetParent(child);  // would make a cycle
    EXPECT_EQ(p->Parent(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "SetParent"), 1u);
}

// The world placement worked out from the local ones up the parents, every time.
struct Placement {
    plaf::Vector3 position;
    plaf::Quaternion rotation;
    plaf::Vector3 scale;
    // Compares the floats exactly, without tolerance. The kept values must therefore come from the
    // same operations in the same order as in FromTheLocals, not merely from equivalent ones.
    friend bool operator==(const Placement&, const Placement&) = default;
};

plaf::Vector3 Times(const plaf::Vector3& a, const plaf::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Recurses to the root and builds the placement on the way back down: the parent's scale is
// applied to the local position first, then its rotation, then its position. It reads local values
// only, so a stale kept world value cannot slip into the expected result.
Placement FromTheLocals(const GameObject* o) {
    const plaf::Transform& t = o->GetTransform();
    if (!o->Parent()) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    const Placement up = FromTheLocals(o->Parent());
    return {up.position + plaf::Rotate(up.rotation, Times(up.scale, t.LocalPosition())),
            plaf::Multiply(up.rotation, t.LocalRotation()), Times(up.scale, t.LocalScale())};
}

// Reads the world values through the transform's own getters, the ones whose results are kept
// between changes.
Placement Kept(const GameObject* o) {
    const plaf::Transform& t = o->GetTransform();
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

// The world values are kept between changes: every change above an object, and a move to
// another parent, shows in its values, which stay exactly those worked out from the locals,
// whichever of them were read (and so kept) before the change.
class WorldPlacementTest : public SceneObjectTest, public ::testing::WithParamInterface<int> {};

TEST_P(WorldPlacementTest, FollowsEveryChangeAboveIt) {
    const int readBefore = GetParam();  // 0 nothing, 1 positions, 2 rotations, 3 scales, 4 all
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* other = GameObject::Create("other");
    other->GetTransform().SetLocalPosition({-3, 1, 2});
    other->GetTransform().SetLocalRotation(plaf::Euler(10, 20, 30));
    root->GetTransform().SetLocalScale({2, 1, 0.5f});
    a->GetTransform().SetLocalPosition({1, 2, 3});
    b->GetTransform().SetLocalRotation(plaf::Euler(0, 90, 0));
    c->GetTransform().SetLocalPosition({0.25f, 0, -1});
    // The changes run in this order on one tree, each starting from what the last one left. "b
    // moved back", for example, needs the earlier move to "other", so reordering the entries
    // changes what they test.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"root moved", [&] { root->GetTransform().SetLocalPosition({5, 0, -5}); }},
        {"root turned", [&] { root->GetTransform().SetLocalEulerAngles({0, 45, 0}); }},
        {"a scaled", [&] { a->GetTransform().SetLocalScale({3, 3, 3}); }},
        {"b placed in the world", [&] { b->GetTransform().SetPosition({7, 8, 9}); }},
        {"b turned in the world", [&] { b->GetTransform().SetRotation(plaf::Euler(5, 6, 7)); }},
        {"b moved to other, locals kept", [&] { b->SetParent(other, false); }},
        {"other moved", [&] { other->GetTransform().SetLocalPosition({0, 0, 1}); }},
        {"b moved back, world kept", [&] { b->SetParent(a, true); }},
        {"c made a root", [&] { c->SetParent(nullptr, false); }},
        {"c under a again", [&] { c->SetParent(a, false); }},
    };
    for (const auto& [what, change] : changes) {
        // Reads the chosen world values just before the change, so that there is something kept
        // which the change has to make invalid.
        for (GameObject* o : {c, b, a, root}) {
            const plaf::Transform& t = o->GetTransform();
            if (readBefore == 1 || readBefore == 4) (void)t.Position();
            if (readBefore == 2 || readBefore == 4) (void)t.Rotation();
            if (readBefore == 3 || readBefore == 4) (void)t.LossyScale();
        }
        change();
        // Checks all five objects, since a change must reach everything below it and leave the
        // placement of the rest correct.
        for (GameObject* o : {root, a, b, c, other})
            EXPECT_TRUE(Kept(o) == FromTheLocals(o)) << what << ": " << o->Name();
    }
}

// The end of the range is excluded, so the test runs five times, with 0 to 4.
INSTANTIATE_TEST_SUITE_P(ReadBefore, WorldPlacementTest, ::testing::Range(0, 5));

TEST_F(SceneObjectTest, LayerTable) {
    struct Case {
        const char* name;
        int layer;
    };
    for (Case c : {Case{"Default", 0}, Case{"UI", 5}, Case{"GUILayer", 8}, Case{"RoadLayer", 14}, Case{"NavMeshObstacle", 25}}) {
        EXPECT_EQ(plaf::LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(plaf::LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(plaf::LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(plaf::LayerMask::LayerToName(31), "");
    // The unknown name adds no bit: the mask is 1 + 16384 = 16385. Its layer number of -1 must
    // never be used as a shift count.
    EXPECT_EQ(plaf::LayerMask::GetMask({"Default", "RoadLayer", "NoSuchLayer"}), (1 << 0) | (1 << 14));
}

TEST_F(SceneObjectTest, HookOrderOverALife) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>(journal, "r");
    // Both hooks run inside AddComponent, before any frame.
    EXPECT_EQ(journal, (Journal{"r.Created", "r.Enabled"}));

    Step();
    Step();
    go->SetActive(false);
    Step();  // inactive: no hooks
    // Switching on again repeats Enabled but not Created. The destroy follows without a Step, so
    // no frame hooks come in between, and Disabled still precedes Destroyed.
    go->SetActive(true);
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(journal, (Journal{"r.Created", "r.Enabled", "r.FirstFrame", "r.Frame", "r.LateFrame", "r.Frame",
                                "r.LateFrame", "r.Disabled", "r.Enabled", "r.Disabled", "r.Destroyed"}));
}

TEST_F(SceneObjectTest, InactiveObjectGetsCreatedButStartsOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("go", parent);
    parent->SetActive(false);
    // Created does not wait for the object to be active, but Enabled does, and the frame hooks
    // with it.
    auto* r = go->AddComponent<Recorder>(journal, "r");
    EXPECT_FALSE(r->IsActiveAndEnabled());
    Step();
    EXPECT_EQ(journal, (Journal{"r.Created"}));

    // Enabled needs both the component's own flag and an active hierarchy. Clearing the flag
    // before the parent is switched on shows that either one alone is not enough.
    r->SetEnabled(false);
    parent->SetActive(true);  // still disabled
    Step();
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"r.Created", "r.Enabled", "r.FirstFrame", "r.Frame", "r.LateFrame"}));
}

TEST_F(SceneObjectTest, WorkAddedDuringAFrameStartsNextFrame) {
    GameObject* go = GameObject::Create("go");
    auto* first = go->AddComponent<Recorder>(journal, "a");
    // Adds components in the middle of a frame pass, once to the running object and once to a new
    // root. The callback clears itself so that the second Step adds nothing more.
    first->onFrame = [&] {
        first->onFrame = nullptr;
        go->AddComponent<Recorder>(journal, "b");
        GameObject::Create("later")->AddComponent<Recorder>(journal, "c");
    };
    Step();
    // The new components get Created and Enabled at once, but neither a frame hook nor a late hook
    // in this pass.
    EXPECT_EQ(journal, (Journal{"a.Created", "a.Enabled", "a.FirstFrame", "a.Frame", "b.Created", "b.Enabled",
                                "c.Created", "c.Enabled", "a.LateFrame"}));
    journal.clear();
    Step();
    // First-frame hooks come before every OnFrame of the pass.
    EXPECT_EQ(journal, (Journal{"b.FirstFrame", "c.FirstFrame", "a.Frame", "b.Frame", "c.Frame", "a.LateFrame",
                                "b.LateFrame", "c.LateFrame"}));
}

// Throws in every frame, which shows whether one failing component can stop the others.
class Thrower : public plaf::Component {
protected:
    void OnFrame() override { throw std::runtime_error("hook failed"); }
};

TEST_F(SceneObjectTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>(journal, "r");
    Step();
    Step();
    // One error for each of the two steps: a component that threw is called again in the next
    // frame. The recorder, created after it, still gets all its late hooks.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "hook failed"), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.LateFrame"), 2);
}

TEST_F(SceneObjectTest, DeferredDestroyHappensAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // The child's recorder is added before the parent's, yet the frame hooks below run parent
    // first: they follow the tree, not the order of adding.
    child->AddComponent<Recorder>(journal, "c");
    auto* self = parent->AddComponent<Recorder>(journal, "p");
    // The reference turns false once the object is destroyed, which the raw pointer could not
    // show.
    plaf::Ref<GameObject> childRef = child;
    // Asks for the destroy in the middle of the pass, on the object whose hook is running; it only
    // takes effect after the late hooks.
    self->onFrame = [&] { GameObject::Destroy(parent); };
    Step();
    // Both still ran their late hooks, then went in the destroy step.
    EXPECT_EQ(journal, (Journal{"c.Created", "c.Enabled", "p.Created", "p.Enabled", "p.FirstFrame", "c.FirstFrame",
                                "p.Frame", "c.Frame", "p.LateFrame", "c.LateFrame", "p.Disabled", "c.Disabled",
                                "p.Destroyed", "c.Destroyed"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(driver->RootCount(), 0u);
}

TEST_F(SceneObjectTest, ChildMovedOutDuringItsParentsDestroyLivesOn) {
    GameObject* scene = GameObject::Create("scene");
    GameObject* parent = GameObject::Create("parent", scene);
    GameObject* early = GameObject::Create("early", parent);
    GameObject* kept = GameObject::Create("kept", parent);
    GameObject* below = GameObject::Create("below", kept);
    GameObject* late = GameObject::Create("late", parent);
    auto* p = parent->AddComponent<Recorder>(journal, "p");
    early->AddComponent<Recorder>(journal, "e");
    auto* k = kept->AddComponent<Recorder>(journal, "k");
    below->AddComponent<Recorder>(journal, "b");
    auto* l = late->AddComponent<Recorder>(journal, "l");
    plaf::Ref<GameObject> earlyRef = early, keptRef = kept, belowRef = below, lateRef = late;
    // This runs when the whole subtree has had its Disabled hooks but only the parent its
    // Destroyed hook. The objects below "parent" can therefore still be saved by moving them out.
    p->onDestroyed = [&] {
        parent->SetParent(nullptr);  // the object being destroyed itself: refused
        kept->SetParent(nullptr);
    };
    // The last of the destroy hooks, so it sees "kept" already outside the subtree and "early"
    // already past its own hook.
    l->onDestroyed = [&] {
        early->SetParent(nullptr);  // its destroy hook has run: refused
        kept->SetParent(late);      // into the subtree being destroyed: refused, logged
    };
    journal.clear();
    GameObject::DestroyImmediate(parent);

    // The first five entries disable the whole subtree, parent before child. Moving "kept" out
    // then enables it and "below" again, and neither gets a Destroyed entry.
    EXPECT_EQ(journal, (Journal{"p.Disabled", "e.Disabled", "k.Disabled", "b.Disabled", "l.Disabled", "p.Destroyed",
                                "k.Enabled", "b.Enabled", "e.Destroyed", "l.Destroyed"}));
    EXPECT_FALSE(earlyRef);
    EXPECT_FALSE(lateRef);
    ASSERT_TRUE(keptRef);
    ASSERT_TRUE(belowRef);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(below->Parent(), kept);
    EXPECT_FALSE(kept->IsBeingDestroyed());
    EXPECT_TRUE(k->IsActiveAndEnabled());
    EXPECT_EQ(scene->ChildCount(), 0u);
    // Of the three refused moves, only the one into the dying subtree logs this text.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "being destroyed"), 1u);

    journal.clear();
    Step();
    // No frame had run before the destroy, so the first-frame hooks were still due and come now,
    // in the new place.
    EXPECT_EQ(journal, (Journal{"k.FirstFrame", "b.FirstFrame", "k.Frame", "b.Frame", "k.LateFrame", "b.LateFrame"}));
    // The recorder plus the new component make two.
    kept->AddComponent<Host>();
    EXPECT_EQ(kept->ComponentCount(), 2u) << "a moved object takes new components again";
}

TEST_F(SceneObjectTest, TeardownHooksFindEarlierObjectsDeadNotFreed) {
    GameObject* first = GameObject::Create("first");
    GameObject* child = GameObject::Create("child", first);
    GameObject* second = GameObject::Create("second");  // the teardown destroys it before `first`
    child->AddComponent<Recorder>(journal, "c");
    // By the time this hook runs, "second" is destroyed but "child" is not. The move must be
    // refused with an error, which requires the memory of "second" to last until the teardown is
    // over.
    first->AddComponent<Recorder>(journal, "f")->onDestroyed = [child, second] { child->SetParent(second); };
    driver.reset();
    // The refused move does not take "child" out of the teardown: its own destroy hook still runs,
    // and runs last.
    EXPECT_EQ(journal.back(), "c.Destroyed");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "\"second\" is destroyed"), 1u);
}

TEST_F(SceneObjectTest, ImmediateDestroyOfOwnObjectInsideAHookIsSafe) {
    GameObject* a = GameObject::Create("a");
    auto* r = a->AddComponent<Recorder>(journal, "a");
    GameObject::Create("b")->AddComponent<Recorder>(journal, "b");
    // Destroys the object while its own hook is on the stack, and while the pass is still going
    // through the objects.
    r->onFrame = [a] { GameObject::DestroyImmediate(a); };
    Step();
    // The destroy hook runs exactly once, "a" gets no late hook in that same frame, and the pass
    // still reaches "b".
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Destroyed"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.LateFrame"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.LateFrame"), 1);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(SceneObjectTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>(journal, "r");
    auto* h = go->AddComponent<Host>();
    EXPECT_EQ(go->GetComponent<Host>(), h);
    // Given a component instead of an object, the destroy removes that component alone. Its
    // sibling and the object remain.
    GameObject::DestroyImmediate(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->ComponentCount(), 1u);
    EXPECT_EQ(journal.back(), "r.Destroyed");
}

TEST_F(SceneObjectTest, TearingDownTheDriverDestroysEveryObject) {
    GameObject::Create("a")->AddComponent<Recorder>(journal, "a");
    driver.reset();
    EXPECT_EQ(journal.back(), "a.Destroyed");
    // Once the driver is gone there is no current instance, so code running after the teardown has
    // to expect null here.
    EXPECT_EQ(plaf::FrameDriver::Instance(), nullptr);
}

} // namespace
