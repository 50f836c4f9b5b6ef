// The template binder: saving a development-time component's fields while authoring
// (values, "self" and "base" references), and binding a forwarder at creation with the
// saved values written after "Init", through the registry's test seam.
#include "hotfix/AddAsPachuNewScript.h"
#include "hotfix/CanAddPachuAttribute.h"
#include "hotfix/CanAddPachuCells.h"
#include "hotfix/PachuUiTestSupport.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"

using namespace Pachu::Extender;
using Kind = AddAsPachuScriptArgs::ArgType;

namespace hftest {
namespace {

// The class as it is written during development; its code ships in the patch as "W".
class DevWindow : public plaf::Component {
public:
    bool flag = true;
    uint64_t big = UINT64_MAX;
    int32_t count = 5;
    std::string title = "not saved";
    plaf::Ref<plaf::GameObject> selfRef;
    plaf::Ref<plaf::Label> baseRef;
    plaf::Ref<plaf::GameObject> unset;
};

struct Saved {
    std::string name, arg;
    Kind kind;
    bool operator==(const Saved&) const = default;
};

class AddAsPachuNewScriptTest : public PachuUiTest {
protected:
    AddAsPachuNewScriptTest() {
        plaf::ComponentFactory::Instance()
            .Register<DevWindow>("DevWindow")
            .Field("flag", &DevWindow::flag)
            .Field("big", &DevWindow::big)
            .Field("count", &DevWindow::count)
            .Field("title", &DevWindow::title)
            .Field("selfRef", &DevWindow::selfRef)
            .Field("baseRef", &DevWindow::baseRef)
            .Field("unset", &DevWindow::unset);
        CanAddPachuAttribute::Mark<DevWindow>({"W", 1, false});
        // The stand-in patch's "W" notes Init and every field written, with its value.
        StandInPatch({{"W", [this](CanAddPachuClassInfo& c) {
                           c.RegisterMethod("Init", false, Note("Init"));
                           for (const char* field : {"flag", "big", "count", "selfRef", "baseRef", "gone"})
                               c.RegisterField(field, [this, field] { NoteField(field); }, [] { return std::any(); });
                       }}});
    }
    ~AddAsPachuNewScriptTest() override { CanAddPachuAttribute::Unmark(typeid(DevWindow)); }

    void NoteField(const std::string& field) {
        const std::any& v = CanAddPachuManager::Instance().Parameters().At(0);
        std::string text = v.has_value() ? HeldTypeName(v) : "null";
        if (auto* b = std::any_cast<bool>(&v)) text = *b ? "bool true" : "bool false";
        if (auto* u = std::any_cast<uint64_t>(&v)) text = "uint64 " + std::to_string(*u);
        if (auto* i = std::any_cast<int32_t>(&v)) text = "int32 " + std::to_string(*i);
        if (auto* ref = std::any_cast<plaf::Ref<plaf::Object>>(&v)) {
            if (auto* go = dynamic_cast<plaf::GameObject*>(ref->Get())) text = "object " + go->Name();
            if (auto* label = dynamic_cast<plaf::Label*>(ref->Get())) text = "label on " + label->GetGameObject()->Name();
        }
        journal.push_back(field + " = " + text);
    }

    // base / other / target2 (a label), base / holder (binder, forwarder) / child / target1
    struct Tree {
        plaf::GameObject *base, *holder, *target1, *target2;
        AddAsPachuNewScript* binder;
        CanAddPachu_Kobel* forwarder;
    };
    Tree Build(const std::string& prefix, std::vector<AddAsPachuScriptArgs> args, bool withDev) {
        Tree t{};
        t.base = plaf::GameObject::Create(prefix + "base");
        t.target2 = plaf::GameObject::Create("target2", plaf::GameObject::Create("other", t.base));
        t.target2->AddComponent<plaf::Label>();
        t.holder = plaf::GameObject::Create("holder", t.base);
        t.holder->SetActive(false);
        t.target1 = plaf::GameObject::Create("target1", plaf::GameObject::Create("child", t.holder));
        t.forwarder = t.holder->AddComponent<CanAddPachu_Kobel>();
        t.binder = t.holder->AddComponent<AddAsPachuNewScript>();
        t.binder->m_baseParent = t.base;
        t.binder->m_tgtName = "W";
        t.binder->m_pachuAddCmp = t.forwarder;
        t.binder->m_args = std::move(args);
        if (withDev) {
            auto* dev = t.holder->AddComponent<DevWindow>();
            dev->selfRef = t.target1;
            dev->baseRef = t.target2->GetComponent<plaf::Label>();
        }
        return t;
    }
    static std::vector<Saved> SavedOf(const std::vector<AddAsPachuScriptArgs>& args) {
        std::vector<Saved> out;
        for (const auto& a : args) out.push_back({a.m_name, a.m_arg, a.m_argType});
        return out;
    }
};

} // namespace

TEST_F(AddAsPachuNewScriptTest, SaveArgsKeepsValuesByKindAndReferencesAsSelfOrBasePaths) {
    Tree t = Build("a", {}, true);
    t.holder->SetActive(true);  // the creation hook binds with nothing saved yet
    journal.clear();
    ASSERT_TRUE(t.binder->SaveArgs());
    EXPECT_EQ(SavedOf(t.binder->m_args),
              (std::vector<Saved>{{"base#baseRef#Label", "other/target2", Kind::String},
                                  {"big", "18446744073709551615", Kind::UInt64},
                                  {"count", "5", Kind::Int32},
                                  {"flag", "True", Kind::Boolean},
                                  {"self#selfRef#GameObject", "child/target1", Kind::String}}));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Cant save field : title"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Cant save field : unset"), 1u);
    std::vector<Saved> first = SavedOf(t.binder->m_args);
    EXPECT_FALSE(t.binder->SaveArgs());
    EXPECT_EQ(SavedOf(t.binder->m_args), first);
    t.holder->GetComponent<DevWindow>()->count = 6;
    EXPECT_TRUE(t.binder->SaveArgs());
    EXPECT_EQ(t.binder->m_args[2].m_arg, "6");

    // A reference to the base object itself, or outside it, cannot be saved.
    t.holder->GetComponent<DevWindow>()->selfRef = t.base;
    EXPECT_THROW(t.binder->SaveArgs(), PachuError);
    t.holder->GetComponent<DevWindow>()->selfRef = plaf::GameObject::Create("elsewhere");
    EXPECT_THROW(t.binder->SaveArgs(), PachuError);
    // Without a target class name nothing is saved.
    t.binder->m_tgtName.clear();
    EXPECT_FALSE(t.binder->SaveArgs());
    EXPECT_TRUE(log.Contains("AddAsPachuNewScript::m_tgtName is null or empty on \"holder\""));
}

TEST_F(AddAsPachuNewScriptTest, TheCreationHookBindsThenWritesTheSavedValuesAfterInit) {
    Tree authored = Build("a", {}, true);
    authored.holder->SetActive(true);
    ASSERT_TRUE(authored.binder->SaveArgs());
    journal.clear();

    Tree t = Build("b", authored.binder->m_args, false);
    t.holder->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Init 1", "baseRef = label on target2",
                                                 "big = uint64 18446744073709551615", "count = int32 5", "flag = bool true",
                                                 "selfRef = object target1"}));
    EXPECT_EQ(t.forwarder->AttachedClassName(), "W");
    // The creation hook works once.
    journal.clear();
    t.holder->SetActive(false);
    t.holder->SetActive(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AddAsPachuNewScriptTest, LoadCasesFromTheSavedValues) {
    struct Case {
        const char* label;
        std::vector<AddAsPachuScriptArgs> args;
        std::vector<std::string> journal;
        const char* logged;  // "" for nothing
    };
    auto arg = [](std::string name, std::string text, Kind kind) {
        AddAsPachuScriptArgs a;
        a.m_name = std::move(name);
        a.m_arg = std::move(text);
        a.m_argType = kind;
        return a;
    };
    const std::vector<Case> cases = {
        {"nothing saved: Init only", {}, {"Init 1"}, ""},
        {"a missing path is logged, the rest written",
         {arg("self#gone#GameObject", "child/nothing", Kind::String), arg("count", "3", Kind::Int32)},
         {"Init 1", "count = int32 3"},
         "no object at path \"child/nothing\""},
        {"a path leaving its root is refused",
         {arg("self#gone#GameObject", "../other/target2", Kind::String), arg("flag", "False", Kind::Boolean)},
         {"Init 1", "flag = bool false"},
         "no object at path \"../other/target2\""},
        {"no component of that class: null",
         {arg("base#gone#Label", "holder", Kind::String)},
         {"Init 1", "gone = null"},
         ""},
        {"a field the class lacks is skipped", {arg("other", "1", Kind::Int32)}, {"Init 1"}, ""},
        {"unreadable text ends the load",
         {arg("count", "many", Kind::Int32), arg("flag", "True", Kind::Boolean)},
         {"Init 1"},
         "cannot read \"many\" as Int32"},
        {"a name twice: no load", {arg("count", "1", Kind::Int32), arg("count", "2", Kind::Int32)}, {}, "is saved twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        log.Clear();
        Tree t = Build(c.label, c.args, false);
        t.holder->SetActive(true);
        EXPECT_EQ(journal, c.journal);
        if (*c.logged) {
            EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, c.logged), 1u);
        } else {
            EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
        }
    }
}

TEST_F(AddAsPachuNewScriptTest, WithoutThePatchClassTheForwarderGetsNoValues) {
    Tree t = Build("a", {}, false);
    AddAsPachuScriptArgs count;
    count.m_name = "count";
    count.m_arg = "1";
    count.m_argType = Kind::Int32;
    t.binder->m_args = {count};
    t.binder->m_tgtName = "NotInThePatch";
    t.holder->SetActive(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("added pachu newClass is null : NotInThePatch"));
    EXPECT_EQ(t.forwarder->ClassInfo(), nullptr);
    // A binder whose component is no forwarder is a configuration error.
    Tree u = Build("b", {}, false);
    u.binder->m_pachuAddCmp = u.target2->GetComponent<plaf::Label>();
    u.holder->SetActive(true);
    EXPECT_TRUE(log.Contains("m_pachuAddCmp is not a forwarding class"));
}

TEST(AddAsPachuScriptArgs, EachKindSavesATextThatReadsBackAsTheSameValue) {
    struct Case {
        std::any value;
        Kind kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {int8_t{-128}, Kind::Int8, "-128"},       {uint8_t{255}, Kind::UInt8, "255"},
        {int16_t{-2}, Kind::Int16, "-2"},          {uint16_t{65535}, Kind::UInt16, "65535"},
        {int32_t{-7}, Kind::Int32, "-7"},          {uint32_t{4294967295u}, Kind::UInt32, "4294967295"},
        {int64_t{INT64_MIN}, Kind::Int64, "-9223372036854775808"},
        {uint64_t{UINT64_MAX}, Kind::UInt64, "18446744073709551615"},
        {0.1f, Kind::Float, "0.1"},                {0.1, Kind::Double, "0.1"},
        {true, Kind::Boolean, "True"},             {std::string("a b"), Kind::String, "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AddAsPachuScriptArgs a("x", c.value);
        EXPECT_EQ(a.m_argType, c.kind);
        EXPECT_EQ(a.m_arg, c.text);
        std::any back = a.GetArg();
        EXPECT_EQ(back.type(), c.value.type());
        EXPECT_TRUE(a.Equals(AddAsPachuScriptArgs("x", back)));
    }
    plaf::LogCapture log;
    AddAsPachuScriptArgs none("x", std::any());
    AddAsPachuScriptArgs record("x", std::make_shared<int>(1));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "cant reach here"), 2u);
    EXPECT_TRUE(none.Equals(record));
    AddAsPachuScriptArgs odd;
    odd.m_argType = static_cast<Kind>(42);
    EXPECT_EQ(std::any_cast<std::string>(odd.GetArg()), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "cant reach here"), 3u);
    AddAsPachuScriptArgs tooBig;
    tooBig.m_arg = "300";
    tooBig.m_argType = Kind::UInt8;
    EXPECT_THROW(tooBig.GetArg(), PachuError);
}

} // namespace hftest
