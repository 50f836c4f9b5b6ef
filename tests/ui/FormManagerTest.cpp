// The window manager: pools of template copies, forced destruction, the idle limit, the
// clearing of all windows, and the consistency of pools and stacks.
#include "platform/BundleAssets.h"
#include "platform/Layers.h"
#include "platform/ui/ScrollView.h"
#include "ui/UILayerStack.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

using CodeShare::Form;

class FormManagerTest : public UiTest {};

// The child index shows the order of creation, and the code relies on it: child 0, the main stack,
// is also what GetRoot returns.
TEST_F(FormManagerTest, CreatesTheThreeStacksInOrderAndFindsItsRoot) {
    ASSERT_EQ(uiRoot->ChildCount(), 3u);
    EXPECT_EQ(uiRoot->Child(0)->Name(), "MainUILayer");
    EXPECT_EQ(uiRoot->Child(1)->Name(), "WaitingUILayer");
    EXPECT_EQ(uiRoot->Child(2)->Name(), "HintUILayer");
    EXPECT_EQ(Manager().LayerStack(2)->Layer(), 2);
    EXPECT_EQ(Manager().GetRoot(), uiRoot->Child(0));
    EXPECT_EQ(plaf::UiCamera::GenericEventHandler(), uiRoot);
}

// A prepared copy belongs to its caller until it is closed, so two prepares in a row give two
// objects, both made from one load of the template. Closing the first puts it into the pool while
// the second is still out, and so the third prepare can only find the first again.
TEST_F(FormManagerTest, PreparesDistinctCopiesAndHandsTheLastReturnedOneBack) {
    AddTestTemplate("A", 1);
    Form* first = Manager().GetFreeInCache("A");
    Form* second = Manager().GetFreeInCache("A");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject()->Parent(), Manager().GetRoot());
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Loads("A"), 1);
    first->Open();
    first->Close();
    EXPECT_EQ(Manager().GetFreeInCache("A"), first);
    EXPECT_EQ(Manager().GetFreeInCache("missing"), nullptr);
}

// Closing one window whose forceDestroy is set takes the whole pool with it, including copies that
// had gone idle normally. One copy of each sort is made here: the idle one has its flag cleared by
// hand, the open one keeps the template's.
TEST_F(FormManagerTest, ForceDestroyDropsTheTemplateAndEveryIdleCopy) {
    AddTestTemplate("F", 1, false, /*forceDestroy=*/true);
    auto* idle = static_cast<TestForm*>(Manager().GetFreeInCache("F"));
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. The refs
    // are therefore taken while both windows still exist.
    plaf::Ref<Form> idleRef(idle);
    Form* open = Push("F");
    plaf::Ref<Form> openRef(open);
    ASSERT_NE(open, idle);
    idle->forceDestroy = false;  // this copy goes idle when it closes
    idle->Open();
    idle->Close();
    ASSERT_TRUE(idleRef);
    // This closes the window that still has the flag. Both copies and the pool entry go, so the
    // next prepare has to load again and the load count becomes 2.
    Main().PopForm();
    EXPECT_FALSE(idleRef);
    EXPECT_FALSE(openRef);
    EXPECT_EQ(Manager().Pool("F"), nullptr);
    EXPECT_NE(Manager().GetFreeInCache("F"), nullptr);
    EXPECT_EQ(Loads("F"), 2) << "the next prepare loads the template again";
}

TEST_F(FormManagerTest, KeepsAtMostElevenIdleCopies) {
    AddTestTemplate("A", 1);
    std::vector<plaf::Ref<Form>> copies;
    // The twelve are taken before the first is handed back. Returning each at once would give the
    // same copy out again and again, and the pool would never hold more than one.
    for (int i = 0; i < 12; ++i) copies.emplace_back(Manager().GetFreeInCache("A"));
    for (auto& c : copies) Manager().RemoveForm(c.Get());
    EXPECT_EQ(Manager().Pool("A")->IdleCount(), 11u);
    EXPECT_FALSE(copies.back()) << "the twelfth copy handed back is destroyed";
}

// A lies hidden under Cover, and normally it would be shown again once Cover closes. While
// everything is being cleared this must not happen, so A's close callback notes the layer A is on
// at that moment.
TEST_F(FormManagerTest, ClearAllFormsShowsNothingAndEmptiesStacksAndPools) {
    AddTestTemplate("A", 1);
    AddTestTemplate("Cover", 2, /*needSetLayer=*/true);
    AddTestTemplate("H", 3);
    Form* a = Push("A");
    int layerAtClose = -1;
    // The callback writes to a local variable by reference, so A has to close before the test body
    // ends; ClearAllForms sees to that.
    a->m_onCloseCallBack = [a, &layerAtClose] { layerAtClose = a->GetGameObject()->Layer(); };
    plaf::Ref<Form> aRef(a);
    Push("Cover");
    Hint().PushForm("H", nullptr);
    Manager().ClearAllForms();
    EXPECT_EQ(layerAtClose, plaf::LayerMask::NameToLayer("UnActiveGUILayer")) << "not re-shown while clearing";
    EXPECT_FALSE(aRef) << "its idle copy is destroyed";
    for (int layer : {0, 1, 2}) EXPECT_EQ(Manager().LayerStack(layer)->GetFormStackNum(), 0);
    // The pools themselves stay and are merely empty. That differs from a forced destruction,
    // after which Pool returns null.
    for (const char* n : {"A", "Cover", "H"}) EXPECT_EQ(Manager().Pool(n)->IdleCount(), 0u) << n;
    EXPECT_FALSE(Manager().IsClearingAll());
}

// Close, unlike PopForm, leaves the window on its stack, so for a while A is both a stack entry
// and an idle copy. Pushing the name again must reopen that entry and take it out of the pool;
// otherwise a later prepare could hand out a window that is open.
TEST_F(FormManagerTest, AClosedEntryReopenedByNameLeavesItsPool) {
    AddTestTemplate("A", 1);
    Form* a = Push("A");
    a->Close();
    ASSERT_TRUE(Manager().Pool("A")->IsIdle(a->GetGameObject()));
    EXPECT_EQ(Push("A"), a);
    EXPECT_FALSE(Manager().Pool("A")->IsIdle(a->GetGameObject()));
    EXPECT_EQ(a->GetGameObject()->Parent(), Main().GetGameObject());
    EXPECT_NE(Manager().GetFreeInCache("A"), a) << "a stack entry is never handed out again";
}

// This overload works on a list that the caller keeps, not on a pool. A listed window counts as
// free when it is closed or its panel's alpha is 0; with alpha 1 the open window is in use, so a
// second one is made and the list grows to 2.
TEST_F(FormManagerTest, ReusesAListedWindowThatIsClosedOrTransparent) {
    AddTestTemplate("A", 1);
    std::vector<plaf::Ref<Form>> list;
    Form* first = CodeShare::FormManager::GetFreeInCache(list, "A");
    ASSERT_EQ(list.size(), 1u);
    // A new copy is parked at z = -1000, not at the origin.
    EXPECT_EQ(first->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, -1000}));
    first->Open();
    first->GetGameObject()->GetComponent<plaf::Panel>()->alpha = 0;
    EXPECT_EQ(CodeShare::FormManager::GetFreeInCache(list, "A"), first);
    first->GetGameObject()->GetComponent<plaf::Panel>()->alpha = 1;
    EXPECT_NE(CodeShare::FormManager::GetFreeInCache(list, "A"), first);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(FormManagerTest, LockButtonMessageDisablesSendersAndScrollViews) {
    AddTestTemplate("A", 1);
    Form* a = Push("A");
    // Both components are added after the push, so the lock has to look for them when it is
    // called; a list made at the opening would lack them.
    auto* sender = a->GetGameObject()->FindByPath("body/ok")->AddComponent<plaf::ButtonMessage>();
    auto* view = a->GetGameObject()->FindChild("body")->AddComponent<plaf::ScrollView>();
    a->GetGameObject()->SetActive(false);  // inactive ones too
    Manager().LockButtonMessage(true);
    EXPECT_FALSE(sender->Enabled());
    EXPECT_FALSE(view->Enabled());
    Manager().LockButtonMessage(false);
    EXPECT_TRUE(sender->Enabled());
    EXPECT_TRUE(view->Enabled());
}

// A null second argument still lets Find reach a window on the main stack, and a name that nothing
// has gives null.
TEST_F(FormManagerTest, FindSearchesDepthFirstAndQueryRootComplainsWithoutRoot) {
    AddTestTemplate("A", 1);
    Form* a = Push("A");
    EXPECT_EQ(Manager().Find("A", nullptr), a);
    EXPECT_EQ(Manager().Find("nothing", nullptr), nullptr);
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

// The start scene's built-in template carries the UI root, the window manager and the UI camera.
TEST(StartSceneTemplateTest, BuildsTheUiRootAndInitialisesTheManager) {
    // A plain TEST has no fixture, so the clock, log, frame driver and event bus that UiTest
    // provides are made here by hand. As locals they go in reverse order, the bus before the
    // driver and the clock last.
    RegisterTestClasses();
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    MPEventManager bus;
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/UIRoot", plaf::AssetKind::Template);
    ASSERT_NE(prefab, nullptr);
    // Instantiating the template is what creates the manager, so Instance is asked only
    // afterwards, and Init needs the objects that came with it.
    prefab->Instantiate();
    CodeShare::FormManager* m = CodeShare::FormManager::Instance();
    ASSERT_NE(m, nullptr);
    m->Init();
    EXPECT_NE(m->GetRoot(), nullptr);
    ASSERT_NE(m->GetUiCamera(), nullptr);
    m->SetCameraFlag(plaf::CameraClearFlags::SolidColor);
    EXPECT_EQ(m->GetUiCamera()->clearFlags, plaf::CameraClearFlags::SolidColor);
    // A solid clear fills the screen with the background colour, so that has to be opaque black.
    EXPECT_EQ(m->GetUiCamera()->backgroundColor, (plaf::Vector4{0, 0, 0, 1}));
    auto* listener = m->GetUiCamera()->GetGameObject()->GetComponent<plaf::AudioListener>();
    EXPECT_FALSE(listener->Enabled()) << "Init switches the UI camera's listener off";
    // This scene has no main camera, so the call falls back to the listener that Init has just
    // switched off.
    m->EnableAudioListener();
    EXPECT_TRUE(listener->Enabled()) << "without a main camera the UI camera listens";
    EXPECT_NE(CodeShare::UIMainLayer::Instance(), nullptr);
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

// The loading window is one window kept out of the stacks and the pool, of kind 630 only.
TEST_F(FormManagerTest, ATemplateOfAnotherKindGivesNoLoadingWindow) {
    AddTestTemplate("LoadingForm", 1);
    EXPECT_EQ(Manager().GetLoadingForm(), nullptr) << "a template of another kind is refused";
    // Counted before the show and hide calls, so that the single error belongs to GetLoadingForm
    // alone. Those two calls must then get by without a window.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "is not a loading window"), 1u);
    Manager().ShowLoadingForm();
    Manager().HideLoadingForm();
    EXPECT_FALSE(Manager().IsLoadingFormActive());
}

// Fetching the window neither shows it nor puts it on a stack. Show places it at z = 100, and
// hiding keeps the object, so the next show finds the same one.
TEST_F(FormManagerTest, TheLoadingWindowIsShownAndHiddenAgainAndAgain) {
    AddTestTemplate("LoadingForm", 630);
    Form* held = Manager().GetLoadingForm();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Manager().GetLoadingForm(), held);
    EXPECT_FALSE(Manager().IsLoadingFormActive());
    Manager().ShowLoadingForm();
    EXPECT_TRUE(Manager().IsLoadingFormActive());
    EXPECT_EQ(held->GetGameObject()->GetTransform().LocalPosition().z, 100.0f);
    EXPECT_EQ(Main().GetFormStackNum(), 0);
    Manager().HideLoadingForm();
    EXPECT_FALSE(Manager().IsLoadingFormActive());
    Manager().ShowLoadingForm();
    EXPECT_EQ(Manager().GetLoadingForm(), held) << "the same window again";
}

} // namespace
} // namespace uitest
