// The frame passes against the scene: which components a pass calls, and in which order,
// as the scene changes between frames and inside one.
#include <string>
#include <vector>

#include "platform/Random.h"
#include "SceneTestSupport.h"

using namespace scenetest;
using plaf::GameObject;

namespace {

// Two approaches share this fixture: a long random run compared with a simple model of the pass
// order, and one scripted frame whose changes happen while the pass is under way.
class FramePassTest : public SceneTest {};

// Only the per-frame hook, or only the late one.
class FrameProbe : public plaf::Component {
public:
    FrameProbe(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}
    const std::string& Tag() const { return mTag; }

protected:
    void OnFrame() override { mJournal.push_back("F " + mTag); }

private:
    Journal& mJournal;
    std::string mTag;
};

class LateProbe : public plaf::Component {
public:
    LateProbe(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}
    const std::string& Tag() const { return mTag; }

protected:
    void OnLateFrame() override { mJournal.push_back("L " + mTag); }

private:
    Journal& mJournal;
    std::string mTag;
};

// The hooks a class overrides, itself or through a base; what cannot be seen counts as used.
class FrameProbeChild : public FrameProbe {
    using FrameProbe::FrameProbe;
};
// The override is private, yet the mask must still name exactly the late hook.
class PrivateLate : public plaf::Component {
    void OnLateFrame() override {}
};
// A final class cannot be derived from, and although this one overrides nothing, it is given all
// the hooks: a needless call is harmless, a missed one is not.
class Sealed final : public plaf::Component {};
static_assert(plaf::FrameHooksOf<Host>() == 0);
static_assert(plaf::FrameHooksOf<FrameProbe>() == plaf::kFrameHook);
static_assert(plaf::FrameHooksOf<FrameProbeChild>() == plaf::kFrameHook);
static_assert(plaf::FrameHooksOf<LateProbe>() == plaf::kLateFrameHook);
static_assert(plaf::FrameHooksOf<Recorder>() == plaf::kAllFrameHooks);
static_assert(plaf::FrameHooksOf<PrivateLate>() == plaf::kLateFrameHook);
static_assert(plaf::FrameHooksOf<Sealed>() == plaf::kAllFrameHooks);

// What one frame must call when nothing changes during it: the live probes, depth first.
void ExpectedPass(const GameObject& object, Journal& frame, Journal& late) {
    // An inactive object hides its whole subtree, so its children are not visited either.
    if (!object.ActiveSelf()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        plaf::Component* c = object.ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* f = dynamic_cast<FrameProbe*>(c)) frame.push_back("F " + f->Tag());
        // Kept in a separate list because the late pass starts only after the per-frame pass has
        // gone through the entire scene.
        if (auto* l = dynamic_cast<LateProbe*>(c)) late.push_back("L " + l->Tag());
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) ExpectedPass(*object.Child(i), frame, late);
}

TEST_F(FramePassTest, PassesFollowTheSceneOrderThroughRandomChanges) {
    // The fixed seed repeats the same changes on every run, so a failing round can be reproduced.
    plaf::Random random(20240611);
    // Destroyed objects and components stay in these lists, so a pick can turn out null and the
    // cases below have to allow for it.
    std::vector<plaf::Ref<GameObject>> objects;
    std::vector<plaf::Ref<plaf::Component>> components;
    int tags = 0;
    const auto anyObject = [&]() -> GameObject* {
        if (objects.empty()) return nullptr;
        // The upper bound of Next is exclusive, as this index needs; in the same way Next(1, 6)
        // below gives one to five changes.
        return objects[static_cast<size_t>(random.Next(0, static_cast<int>(objects.size())))].Get();
    };
    const auto anyComponent = [&]() -> plaf::Component* {
        if (components.empty()) return nullptr;
        return components[static_cast<size_t>(random.Next(0, static_cast<int>(components.size())))].Get();
    };

    for (int round = 0; round < 400; ++round) {
        for (int change = random.Next(1, 6); change > 0; --change) {
            GameObject* object = anyObject();
            switch (random.Next(0, 10)) {
            case 0:
            case 1:
                // Two times out of three the picked object becomes the parent, otherwise the new
                // object is a root. It is a root as well when the pick was null.
                objects.emplace_back(GameObject::Create("o" + std::to_string(++tags), random.Next(0, 3) ? object : nullptr));
                break;
            case 2:
            case 3:
                if (!object) break;
                if (random.Next(0, 2))
                    components.emplace_back(object->AddComponent<FrameProbe>(journal, std::to_string(++tags)));
                else
                    components.emplace_back(object->AddComponent<LateProbe>(journal, std::to_string(++tags)));
                break;
            case 4:
                // A component without frame hooks among the probes; it must neither add an entry
                // nor disturb the order of the others.
                if (object) components.emplace_back(object->AddComponent<Host>());
                break;
            case 5:
                // The new parent may be null, the object itself or one of its descendants.
                // Whatever SetParent makes of that, the expectation is read from the tree that
                // results.
                if (object) object->SetParent(random.Next(0, 4) ? anyObject() : nullptr);
                break;
            case 6:
                if (object) object->SetActive(!object->ActiveSelf());
                break;
            case 7:
                if (auto* c = anyComponent()) c->SetEnabled(!c->Enabled());
                break;
            case 8:
                // With a live object picked, the three ways of destroying are equally likely: a
                // component at once, an object at once, or an object later.
                if (random.Next(0, 3) == 0) {
                    GameObject::DestroyImmediate(anyComponent());
                } else if (object && random.Next(0, 2)) {
                    GameObject::DestroyImmediate(object);
                } else {
                    // The object still takes part in the coming frame, and the model agrees
                    // because it walks the scene before that frame runs.
                    GameObject::Destroy(object);  // at the end of the next frame
                }
                break;
            default:
                break;
            }
        }
        Journal frame, late;
        // Must come before Step, which carries out the delayed destruction and so changes the tree
        // the frame was run on.
        for (size_t i = 0; i < driver->RootCount(); ++i) ExpectedPass(*driver->Root(i), frame, late);
        frame.insert(frame.end(), late.begin(), late.end());
        journal.clear();
        Step();
        // Stops at the first wrong round, since later rounds build on the same scene and would
        // only repeat the failure.
        ASSERT_EQ(journal, frame) << "round " << round;
    }
}

TEST_F(FramePassTest, ChangesInsideAFrameFollowTheFrameRules) {
    // Roots in this order; each carries a recorder of its name.
    std::vector<std::string> names{"m", "t", "e", "i", "d", "x"};
    std::vector<GameObject*> objects;
    std::vector<Recorder*> recorders;
    for (const auto& name : names) {
        objects.push_back(GameObject::Create(name));
        recorders.push_back(objects.back()->AddComponent<Recorder>(journal, name));
    }
    GameObject *m = objects[0], *i = objects[3], *d = objects[4];
    Recorder *t = recorders[1], *e = recorders[2], *x = recorders[5];
    Step();  // all started
    // Two kinds of being off are prepared: e is a disabled component on an active object, while i
    // is an inactive object with an enabled component.
    e->SetEnabled(false);
    i->SetActive(false);
    // Drops the entries of the first frame and of the two changes above, so that the next journal
    // holds one frame.
    journal.clear();

    t->onFrame = [&] {
        t->onFrame = nullptr;
        e->SetEnabled(true);  // later in this pass: takes part at once
        i->SetActive(true);   // was inactive when the frame began: from the next frame
        m->SetParent(d);      // already called in this pass: not again
        x->SetEnabled(false);
    };
    Step();
    // i and x report their change but get no frame call. In the late pass m still comes first,
    // although it is now a child of d: the order is the one the frame began with.
    EXPECT_EQ(journal, (Journal{"m.Frame", "t.Frame", "e.Enabled", "i.Enabled", "x.Disabled", "e.Frame", "d.Frame",
                                "m.LateFrame", "t.LateFrame", "e.LateFrame", "d.LateFrame"}));
    journal.clear();
    Step();
    // The new tree now counts in both passes: i takes part, m follows its parent d, and x stays
    // out because it is still disabled.
    EXPECT_EQ(journal, (Journal{"t.Frame", "e.Frame", "i.Frame", "d.Frame", "m.Frame", "t.LateFrame", "e.LateFrame",
                                "i.LateFrame", "d.LateFrame", "m.LateFrame"}));
}

} // namespace
