// Tabbed windows with children added by name: switching now or at the next frame,
// forced re-entry, arguments for the current child, and the root-only open and close.
#include <algorithm>

#include "ui/TableForm.h"
#include "ui/UiClassFields.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

// Drives a tabbed window on the main stack: the fixture makes three templates, pushes Root and
// adds the two pages to it by name. The test window writes its opens and closes to the event list
// and keeps its last argument, so tests can count re-entries and follow an argument. The switch to
// PageA and then the emptying of the event list come last in the set-up, so a test begins with
// PageA open, PageB closed and no events but its own.
class TestTable : public CodeShare::TableForm {
public:
    int kind = 50;
    CodeShare::FormParamterPtr lastArg;
    void OnOpen() override {
        Events().push_back(GetGameObject()->Name() + ".OnOpen");
        TableForm::OnOpen();
    }
    void OnClose() override {
        Events().push_back(GetGameObject()->Name() + ".OnClose");
        TableForm::OnClose();
    }
    void SetupArg(const CodeShare::FormParamterPtr& p) override {
        lastArg = p;
        TableForm::SetupArg(p);
    }
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
};

class TableFormTest : public UiTest {
protected:
    void SetUp() override {
        // SetUp runs before each test but the factory is shared by them all, so this flag keeps
        // the registration to one per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto b = plaf::ComponentFactory::Instance().Register<TestTable>("TestTable");
            CodeShare::AnimationFormFields(b);
            b.Field("kind", &TestTable::kind);
        }
        int kind = 50;
        for (const char* name : {"Root", "PageA", "PageB"}) {
            plaf::GameObject* root = plaf::GameObject::Create(name, templates);
            root->AddComponent<plaf::Panel>();
            // The counter gives Root 50, PageA 51 and PageB 52; the kind checks below rely on this
            // order of names.
            root->AddComponent<TestTable>()->kind = kind++;
            AddTemplate(name, root);
        }
        rootForm = static_cast<TestTable*>(Main().PushForm("Root", nullptr));
        a = static_cast<TestTable*>(rootForm->AddChild("PageA", true));
        b = static_cast<TestTable*>(rootForm->AddChild("PageB", true));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // The second argument makes the switch happen now, so no frame has to pass before the list
        // is cleared.
        rootForm->SetNextTable("PageA", true, false);
        Events().clear();
    }
    size_t Count(const std::string& e) { return static_cast<size_t>(std::count(Events().begin(), Events().end(), e)); }
    TestTable* rootForm = nullptr;
    TestTable* a = nullptr;
    TestTable* b = nullptr;
};

TEST_F(TableFormTest, OpensOnItsCurrentChildAndReportsItsKind) {
    EXPECT_EQ(Main().TopForm(), rootForm);
    EXPECT_FALSE(a->IsClosed());
    EXPECT_TRUE(b->IsClosed());
    EXPECT_TRUE(Main().IsTopmostFormInShowByType(static_cast<CodeShare::FormType>(51))) << "the active child's kind";
    EXPECT_FALSE(Main().IsTopmostFormInShowByType(static_cast<CodeShare::FormType>(52)));
}

TEST_F(TableFormTest, ADeferredSwitchHappensInTheNextFrame) {
    rootForm->SetNextTable("PageB", false, false);
    EXPECT_FALSE(a->IsClosed());
    Step();
    EXPECT_TRUE(a->IsClosed());
    EXPECT_FALSE(b->IsClosed());
    EXPECT_EQ(rootForm->CurrentTable(), "PageB");
    rootForm->SetNextTable("nothing", false, false);
    Step();
    EXPECT_EQ(rootForm->CurrentTable(), "PageB") << "a key that is no child is ignored";
}

TEST_F(TableFormTest, AForcedSwitchReentersTheCurrentChild) {
    // PageA is already current, so only the forced flag makes it close and open again, once each.
    rootForm->SetNextTable("PageA", false, true);
    Step();
    EXPECT_EQ(Count("PageA.OnClose"), 1u);
    EXPECT_EQ(Count("PageA.OnOpen"), 1u);
    auto arg = std::make_shared<CodeShare::FormParamter>(1);
    // Giving an argument switches at once: PageB is open here without a step.
    rootForm->SetNextTable("PageB", arg);
    EXPECT_EQ(b->lastArg, arg);
    EXPECT_FALSE(b->IsClosed());
}

TEST_F(TableFormTest, ChildrenCannotOpenOrCloseThemselvesButForwardTheCloseRequest) {
    a->Close();
    EXPECT_FALSE(a->IsClosed());
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    a->IsMustClose(true);  // the root is the top: it closes
    EXPECT_TRUE(rootForm->IsClosed());
    EXPECT_TRUE(a->IsClosed());
    // The pointers taken in the set-up are read again after this push, so it must bring back the
    // same window objects.
    Main().PushForm("Root", nullptr);
    EXPECT_EQ(rootForm->CurrentTable(), "PageA") << "reopens on the same child";
    EXPECT_FALSE(a->IsClosed());
}

} // namespace
} // namespace uitest
