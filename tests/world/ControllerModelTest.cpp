// The controller's model: loaded lazily in a visible frame from a generated bundle, released
// when hidden, reloaded when shown again; ids without a bundle, id 0, and completions that
// no longer answer the current load.
#include <gtest/gtest.h>

#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "world/ControllerTestSupport.h"

using namespace ctrltest;

namespace {

// Each test starts with one spawned controller, "TestController7", already showing itself and with
// both journals emptied, so the counts below hold only what the test itself causes.
class ControllerModelTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        WriteModelBundles();
        c = Spawn(Id(2, 7));
        ASSERT_TRUE(c);
        // The layer is set before a model is asked for, so a test can check that it reaches the
        // holder and the nodes deep inside the model.
        c->GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("NpcLayer"));
        c->ShowSelf(true);
        journal.clear();
        hooks.clear();
    }

    plaf::GameObject* Holder() const { return c->m_MeshObject.Get(); }
    // The model instances placed under the holder.
    size_t Instances() const {
        size_t n = 0;
        // The effect anchor is a child of the holder too and must not count: a holder with
        // "SFXPoint" and one wolf gives 1. Without a holder the loop never runs and the answer is
        // 0.
        for (size_t i = 0; Holder() && i < Holder()->ChildCount(); ++i) n += Holder()->Child(i)->Name() != "SFXPoint";
        return n;
    }
    // Counts the notes of TestController::LoadComplete for whichever controller wrote them. The
    // spaces around the word match the "<object name> <step>" form with the loaded object's name
    // after it.
    size_t Completions() const {
        return static_cast<size_t>(std::count_if(journal.begin(), journal.end(),
                                                 [](const std::string& l) { return l.find(" LoadComplete ") != std::string::npos; }));
    }
    // A bundle that was never asked for and one whose count has dropped to zero both read as 0
    // here.
    int BundleRefs(const std::string& path) const {
        auto ref = rm->GetAssetBundleRef(path);
        return ref ? ref->Ref : 0;
    }

    TestController* c = nullptr;
};

} // namespace

TEST_F(ControllerModelTest, LoadsOnlyWhileVisibleAndReleasesWhenHidden) {
    // Hidden before the id is set, so the holder and its anchor are made at once while the load
    // has to wait.
    c->VisibleByPlayer(false);
    c->LoadResPathId(kWolfModel, 1.5f);
    ASSERT_TRUE(Holder());
    EXPECT_EQ(Holder()->Name(), "MeshGo");
    EXPECT_EQ(Holder()->Parent(), c->GetGameObject());
    EXPECT_EQ(Holder()->Layer(), c->GetGameObject()->Layer());
    ASSERT_TRUE(c->SFX_Point());
    EXPECT_EQ(c->SFX_Point()->Parent(), Holder());
    EXPECT_EQ(c->CenterGO(), c->SFX_Point()) << "the centre is the effect anchor";
    Steps(4);
    EXPECT_EQ(Completions(), 0u) << "created invisible: no load";
    EXPECT_EQ(c->m_eLoadMeshStep, LocatableController::LoadMeshStep::Check_Load);
    EXPECT_FALSE(rm->GetAssetBundleRef("Creature/wolf_01"));

    c->VisibleByPlayer(true);
    Step();  // the frame step asks for the model
    EXPECT_EQ(c->m_eLoadMeshStep, LocatableController::LoadMeshStep::Begin_Load);
    Steps(2);
    ASSERT_EQ(Completions(), 1u);
    EXPECT_EQ(c->m_eLoadMeshStep, LocatableController::LoadMeshStep::Load_Finished);
    plaf::GameObject* model = c->mModleParent.Get();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent(), Holder());
    // The asked scale and the table's defaultScale are both 1.5, and the result is 1.5 and not
    // 2.25: the two are not multiplied.
    EXPECT_EQ(model->GetTransform().LocalScale(), (plaf::Vector3{1.5f, 1.5f, 1.5f}));
    int npcLayer = plaf::LayerMask::NameToLayer("NpcLayer");
    EXPECT_EQ(model->Layer(), npcLayer);
    EXPECT_EQ(model->FindByPath("hit/hit_b/hit_c")->Layer(), npcLayer);
    std::vector<std::string> points;
    for (const auto& p : c->Points()) points.push_back(p.Get() ? p->Name() : "gone");
    // Points from different depths end up in one flat list, each parent ahead of its child; the
    // "hit" node that groups them is not among them.
    EXPECT_EQ(points, (std::vector<std::string>{"hit_a", "hit_b", "hit_c"}));
    EXPECT_EQ(hooks, (Journal{"EnableShadow TestController7 0"}));
    EXPECT_TRUE(model->FindChild("Body")->GetComponent<plaf::Animation>()->Enabled());
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 1);

    // No step runs between hiding and the next checks, so the release has to happen inside the
    // call itself.
    c->VisibleByPlayer(false);
    EXPECT_EQ(Instances(), 0u) << "released at once";
    EXPECT_FALSE(Holder()->GetComponent<AssetBundleRefHolder>());
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 0);
    Steps(3);
    EXPECT_EQ(Completions(), 1u);

    c->VisibleByPlayer(true);
    // Three frames as in the first load: one to ask for the model and two until it has arrived.
    Steps(3);
    EXPECT_EQ(Completions(), 2u) << "shown again: a second load";
    EXPECT_EQ(Instances(), 1u);
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 1);
}

TEST_F(ControllerModelTest, HiddenSelfKeepsTheModelHolderAndItsAnimationsOff) {
    // Unlike VisibleByPlayer(false), hiding the controller itself does not stop the load; the
    // model arrives under an inactive holder.
    c->ShowSelf(false);
    c->LoadResPathId(kWolfModel, 1);
    Steps(3);
    ASSERT_EQ(Completions(), 1u);
    EXPECT_FALSE(Holder()->ActiveSelf());
    EXPECT_FALSE(c->mModleParent->FindChild("Body")->GetComponent<plaf::Animation>()->Enabled());
    c->ShowSelf(true);
    EXPECT_TRUE(Holder()->ActiveSelf());
    EXPECT_TRUE(c->mModleParent->FindChild("Body")->GetComponent<plaf::Animation>()->Enabled());
}

TEST_F(ControllerModelTest, AnIdWithoutABundlePathLogsOnceAndNeverLoads) {
    c->LoadResPathId(kNoModel, 1);
    Steps(4);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoModelText + std::to_string(kNoModel)), 1u);
    EXPECT_EQ(Completions(), 0u);
    // The step stays where the failed request put it, and not at Check_Load, from which a frame
    // would ask again and log a second error.
    EXPECT_EQ(c->m_eLoadMeshStep, LocatableController::LoadMeshStep::Begin_Load) << "no retry";
    EXPECT_EQ(Instances(), 0u);
}

TEST_F(ControllerModelTest, IdZeroKeepsTheHolderAndLoadsNothing) {
    c->LoadResPathId(kWolfModel, 1);
    Steps(3);
    ASSERT_EQ(Completions(), 1u);
    plaf::Ref<plaf::GameObject> holder(Holder());
    // Only the id is taken over: the scale of 2 passed with it is ignored and the wolf stays in
    // place.
    c->LoadResPathId(0, 2);
    EXPECT_EQ(c->m_ResourceModeId, 0u);
    EXPECT_EQ(Holder(), holder.Get());
    EXPECT_EQ(c->modelScale(), 1) << "nothing else changes";
    // Put back by hand so that the next frames consider loading again; with id 0 they must find
    // nothing to ask for.
    c->m_eLoadMeshStep = LocatableController::LoadMeshStep::Check_Load;
    Steps(3);
    EXPECT_EQ(Completions(), 1u);
    EXPECT_EQ(Instances(), 1u);
}

TEST_F(ControllerModelTest, CompletionsThatNoLongerAnswerTheLoadAreDropped) {
    // Hidden while the load is on its way.
    c->LoadResPathId(kWolfModel, 1);
    // One frame sends the request, and the model is hidden before the answer can come.
    Step();
    c->VisibleByPlayer(false);
    Steps(3);
    EXPECT_EQ(Completions(), 0u);
    EXPECT_EQ(Instances(), 0u);
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 0);

    // Another model chosen meanwhile: the old holder is gone with its load.
    rm->ClearAllWaitAssetBundle();  // nothing loaded yet: every load below takes frames
    c->VisibleByPlayer(true);
    Step();
    plaf::Ref<plaf::GameObject> oldHolder(Holder());
    plaf::Ref<plaf::GameObject> anchor(c->SFX_Point());
    c->LoadResPathId(kFoxModel, 1);
    EXPECT_FALSE(oldHolder);
    EXPECT_EQ(c->SFX_Point(), anchor.Get()) << "the anchor moves to the new holder";
    EXPECT_EQ(anchor->Parent(), Holder());
    // Check_Load is the step from which a frame asks for the model, so the fox is requested next.
    c->m_eLoadMeshStep = LocatableController::LoadMeshStep::Check_Load;
    Steps(3);
    // The whole journal is compared, so neither of the two wolf loads started above may have left
    // a completion.
    EXPECT_EQ(journal, (Journal{"TestController7 LoadComplete fox_01"}));
    EXPECT_EQ(Instances(), 1u);
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 0);

    // The controller removed while its load is on its way.
    rm->ClearAllWaitAssetBundle();
    TestController* other = Spawn(Id(2, 8));
    other->LoadResPathId(kWolfModel, 1);
    Step();
    app->DeleteGameObject(Id(2, 8));
    Steps(3);
    // The second controller journals its creation as well, but the one completion counted is still
    // the fox's.
    EXPECT_EQ(Completions(), 1u);
    EXPECT_EQ(BundleRefs("Creature/wolf_01"), 0);
}
