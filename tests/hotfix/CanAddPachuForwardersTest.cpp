// The forwarding classes through the registry's test seam: unbound they are their base
// class; bound, each operation goes to the patch method of its name before or instead of
// the base operation, typed results are converted before the call-base flag is read, and
// the destroy hook always releases the carried instance.
#include "hotfix/CanAddPachuCells.h"
#include "hotfix/CanAddPachuWindows.h"
#include "hotfix/PachuUiTestSupport.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"
#include "ui/WindowDump.h"

using namespace Pachu::Extender;

namespace hftest {
namespace {

constexpr const char* kNoClass = "cant reach here! cant find pachu new class!";

class PlainForm : public CodeShare::Form {};

class CanAddPachuForwardersTest : public PachuUiTest {
protected:
    CanAddPachuForwardersTest() {
        auto b = plaf::ComponentFactory::Instance().Register<PlainForm>("PlainForm");
        CodeShare::FormFields(b);
    }
    std::string DumpOf(const std::string& name) const {
        std::string dump = CodeShare::WindowDump::Dump();
        std::string out;
        for (size_t at = 0; at < dump.size();) {
            size_t end = dump.find('\n', at);
            std::string line = dump.substr(at, end - at);
            if (line.find(name) != std::string::npos) out += line + "\n";
            at = end == std::string::npos ? dump.size() : end + 1;
        }
        return out;
    }
};

} // namespace

TEST_F(CanAddPachuForwardersTest, AFormWithoutAClassGoesThroughTheWindowLifeCycleAsAPlainForm) {
    // The same steps on a plain window and on an unbound forwarder give the same stacks.
    auto run = [&](const std::string& name, const std::string& cls) {
        AddWindowTemplate(name, cls);
        AddWindowTemplate(name + "Top", cls);
        std::vector<std::string> states;
        auto note = [&] {
            std::string dump = CodeShare::WindowDump::Dump();
            for (size_t p = dump.find(name); p != std::string::npos; p = dump.find(name, p + 1)) dump.replace(p, name.size(), "W");
            states.push_back(dump);
        };
        CodeShare::Form* form = Push(name);
        Step();
        note();
        Push(name + "Top");
        Step();
        note();
        CodeShare::UIMainLayer::Instance()->PopForm();
        Step();
        note();
        form->SafeClose();
        Step();
        note();
        EXPECT_EQ(Push(name), form);  // the pooled copy again
        Step();
        note();
        CodeShare::UIMainLayer::Instance()->ClearForms();
        Step();
        return states;
    };
    std::vector<std::string> plain = run("Plain", "PlainForm");
    std::vector<std::string> forwarded = run("Forwarded", "CanAddPachu_Form");
    EXPECT_EQ(forwarded, plain);
    EXPECT_NE(plain[0].find("W kind=0"), std::string::npos) << plain[0];
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

TEST_F(CanAddPachuForwardersTest, OpenRunsThePatchFirstAndTheBaseOnlyWithTheFlagSet) {
    CanAddPachu_Form* form = nullptr;
    std::vector<bool> closedWhenThePatchRan;
    auto open = [&] {
        closedWhenThePatchRan.push_back(form->IsClosed());
        return std::any();
    };
    StandInPatch({{"WithBase", [&](CanAddPachuClassInfo& c) { c.RegisterMethod("Open", true, open); }},
                  {"Replaced", [&](CanAddPachuClassInfo& c) { c.RegisterMethod("Open", false, open); }}});
    for (const char* cls : {"WithBase", "Replaced"}) {
        SCOPED_TRACE(cls);
        closedWhenThePatchRan.clear();
        form = plaf::GameObject::Create(cls)->AddComponent<CanAddPachu_Form>();
        form->SetEnabled(false);
        ASSERT_TRUE(form->IsClosed());
        ASSERT_TRUE(form->InitAddPachu(cls));
        form->Open();
        EXPECT_EQ(closedWhenThePatchRan, std::vector<bool>{true});
        EXPECT_EQ(form->IsClosed(), std::string(cls) == "Replaced");
    }
}

TEST_F(CanAddPachuForwardersTest, TypedResultsComeFromThePatchUnlessTheFlagIsSet) {
    std::any result = CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE;
    StandInPatch({{"Replaces", [&](CanAddPachuClassInfo& c) {
                       c.RegisterMethod("GetFormType", false, [&] { return result; });
                       c.RegisterMethod("IsClosed", false, [&] { return result; });
                   }},
                  {"RunsBefore", [&](CanAddPachuClassInfo& c) {
                       c.RegisterMethod("GetFormType", true, [&] {
                           journal.push_back("GetFormType");
                           return result;
                       });
                   }}});
    AddWindowTemplate("A", "CanAddPachu_Form");
    AddWindowTemplate("B", "CanAddPachu_Form");
    auto* a = dynamic_cast<CanAddPachu_Form*>(Push("A"));
    auto* b = dynamic_cast<CanAddPachu_Form*>(Push("B"));
    ASSERT_TRUE(a && b && a->InitAddPachu("Replaces") && b->InitAddPachu("RunsBefore"));
    EXPECT_EQ(a->GetFormType(), CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE);
    EXPECT_EQ(b->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    EXPECT_EQ(journal, std::vector<std::string>{"GetFormType"});
    // A result of the wrong kind raises to the caller, also with the flag set, and no base runs.
    EXPECT_THROW(a->IsClosed(), PachuTypeError);
    result = std::any();
    EXPECT_THROW(b->GetFormType(), PachuTypeError);
    EXPECT_THROW(a->GetFormType(), PachuTypeError);
}

TEST_F(CanAddPachuForwardersTest, EveryFormOfSetNextTableReachesOneMethodWithItsArguments) {
    StandInPatch({{"Tabs", [&](CanAddPachuClassInfo& c) {
                       c.RegisterMethod("SetNextTable", false, [&] {
                           const auto& args = CanAddPachuManager::Instance().Parameters();
                           std::string first = args.At(0).type() == typeid(std::string) ? "name" : "id";
                           journal.push_back("SetNextTable " + std::to_string(args.Count()) + " " + first);
                           return std::any();
                       });
                       c.RegisterMethod("IsActiveTableForm", false, [] {
                           return std::any(CanAddPachuManager::Instance().Parameters().GetParameter<CodeShare::FormType>(0) ==
                                           CodeShare::FormType::FORM_TYPE_RES_UPDATE);
                       });
                   }}});
    AddWindowTemplate("Tabbed", "CanAddPachu_TableForm");
    auto* tabs = dynamic_cast<CanAddPachu_TableForm*>(Push("Tabbed"));
    ASSERT_TRUE(tabs && tabs->InitAddPachu("Tabs"));
    tabs->SetNextTable(CodeShare::FUNC_FORM_ARG::SHOW_MAIL, true, false);
    tabs->SetNextTable(std::string("mail"), false, true);
    tabs->SetNextTable(std::string("mail"), std::make_shared<CodeShare::FormParamter>());
    EXPECT_EQ(journal, (std::vector<std::string>{"SetNextTable 3 id", "SetNextTable 3 name", "SetNextTable 2 name"}));
    EXPECT_TRUE(tabs->IsActiveTableForm(CodeShare::FormType::FORM_TYPE_RES_UPDATE));
    EXPECT_FALSE(tabs->IsActiveTableForm(CodeShare::FormType::FORM_TYPE_NONE));
}

TEST_F(CanAddPachuForwardersTest, TheDestroyHookAlwaysReleasesTheInstance) {
    StandInPatch({{"W", [&](CanAddPachuClassInfo& c) { c.RegisterMethod("OnDestroyed", false, Note("OnDestroyed")); }}});
    struct Case {
        const char* label;
        const char* bindTo;  // null: never bound
        std::vector<std::string> journal;
        size_t noClassLogs;
    };
    const std::vector<Case> cases = {
        {"bound, destroy replaced", "W", {"OnDestroyed 0", "release W 0"}, 0},
        {"never bound", nullptr, {"release  0"}, 1},
        {"class not found", "Missing", {"release Missing 0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        log.Clear();
        nextKey = 0;
        plaf::GameObject* go = plaf::GameObject::Create("window");
        auto* form = go->AddComponent<CanAddPachu_Form>();
        if (c.bindTo) form->InitAddPachu(c.bindTo);
        plaf::GameObject::DestroyImmediate(go);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoClass), c.noClassLogs);
    }
}

TEST_F(CanAddPachuForwardersTest, BindingLogsWhyItFailsAndASecondBindingTakesANewInstance) {
    PachuHooks hooks;
    hooks.InitNewNormalClassInfo = [&](CanAddPachuManager& m) {
        m.AddClassInfo("NoInstances").RegisterMethod("Init", false, Note("Init"));
        m.AddClassInfo("W").RegisterMethod("Init", false, [&] {
            auto self = CanAddPachuManager::Instance().Parameters().GetParameter<plaf::Ref<CanAddPachu_Kobel>>(0);
            journal.push_back(self.Get() ? "Init with its forwarder" : "Init without");
            return std::any();
        });
    };
    hooks.CreateAddedNormalClassInstance = [&](const std::string& name, uint8_t& key) {
        if (name == "W") key = nextKey++;
    };
    CanAddPachuManager::SetHooks(hooks);
    plaf::GameObject* go = plaf::GameObject::Create("thing");
    auto* kobel = go->AddComponent<CanAddPachu_Kobel>();
    EXPECT_FALSE(kobel->InitAddPachu("Missing"));
    EXPECT_TRUE(log.Contains("added pachu newClass is null : Missing"));
    EXPECT_EQ(kobel->ClassInfo(), nullptr);
    EXPECT_EQ(kobel->AttachedClassName(), "Missing");
    EXPECT_EQ(kobel->AttachedClassKey(), 0);
    EXPECT_FALSE(kobel->InitAddPachu("NoInstances"));
    EXPECT_TRUE(log.Contains("cant create pachu newType Instance : NoInstances"));
    EXPECT_NE(kobel->ClassInfo(), nullptr);
    EXPECT_EQ(kobel->AttachedClassKey(), 255);
    EXPECT_TRUE(journal.empty());  // no Init without an instance
    EXPECT_TRUE(kobel->InitAddPachu("W"));
    EXPECT_TRUE(kobel->InitAddPachu("W"));
    EXPECT_EQ(kobel->AttachedClassKey(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Init with its forwarder", "Init with its forwarder"}));
}

TEST_F(CanAddPachuForwardersTest, TheComponentForwarderOffersEachEngineHookUnderItsName) {
    StandInPatch({{"K", [&](CanAddPachuClassInfo& c) {
                       for (const char* hook : {"OnEnabled", "OnFirstFrame", "OnFrame", "OnFixedFrame", "OnLateFrame",
                                                "OnDisabled", "OnDestroyed"})
                           c.RegisterMethod(hook, false, Note(hook));
                   }}});
    plaf::GameObject* go = plaf::GameObject::Create("thing");
    go->SetActive(false);
    auto* kobel = go->AddComponent<CanAddPachu_Kobel>();
    ASSERT_TRUE(kobel->InitAddPachu("K"));
    go->SetActive(true);
    Step(2);
    go->SetActive(false);
    plaf::GameObject::DestroyImmediate(go);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnEnabled 0", "OnFirstFrame 0", "OnFixedFrame 0", "OnFrame 0",
                                                 "OnLateFrame 0", "OnFixedFrame 0", "OnFrame 0", "OnLateFrame 0",
                                                 "OnDisabled 0", "OnDestroyed 0", "release K 0"}));
}

TEST_F(CanAddPachuForwardersTest, TheCellForwarderHandsItsRecordToThePatch) {
    std::shared_ptr<CanAddPachu_UIItemData> received;
    StandInPatch({{"Cell", [&](CanAddPachuClassInfo& c) {
                       c.RegisterMethod("SetItemData", false, [&] {
                           received = CanAddPachuManager::Instance().Parameters().GetParameter<std::shared_ptr<CanAddPachu_UIItemData>>(0);
                           return std::any();
                       });
                       c.RegisterMethod("CanSelect", true, [] { return std::any(false); });
                   }}});
    plaf::GameObject* go = plaf::GameObject::Create("cell");
    auto* cell = go->AddComponent<CanAddPachu_UIItemSlot>();
    auto record = std::make_shared<CanAddPachu_UIItemData>(PachuValues{int32_t{3}, std::string("three")});
    EXPECT_EQ(record->GetParameter<std::string>(1), "three");
    EXPECT_THROW(record->GetParameter<std::string>(0), PachuTypeError);
    EXPECT_THROW(record->GetParameter<int32_t>(2), std::out_of_range);
    // Unbound: the base keeps the record.
    cell->SetItemData(record);
    EXPECT_EQ(cell->nItemData, record);
    cell->SetItemData(nullptr);
    ASSERT_TRUE(cell->InitAddPachu("Cell"));
    cell->SetItemData(record);
    EXPECT_EQ(received, record);
    EXPECT_EQ(cell->nItemData, nullptr);  // replaced: the base did not run
    EXPECT_TRUE(cell->CanSelect());        // the flag is set: the base's answer
    plaf::GameObject::DestroyImmediate(go);
    EXPECT_EQ(journal, std::vector<std::string>{"release Cell 0"});
}

} // namespace hftest
