// The registry of patch-added classes through its test seam: C++ callbacks and hook bodies
// in place of a patch. Registration, calls by name with the shared argument record, typed
// results, field reads and writes, and the creation and release hooks.
#include <gtest/gtest.h>

#include "hotfix/CanAddPachuAttribute.h"
#include "hotfix/CanAddPachuManager.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/FormType.h"

namespace canaddpachumanagertest {

using namespace Pachu::Extender;

namespace {

constexpr const char* kNoClass = "cant reach here! cant find pachu new class!";

class CanAddPachuManagerTest : public ::testing::Test {
protected:
    CanAddPachuManagerTest() { CanAddPachuManager::ResetForTests(); }
    ~CanAddPachuManagerTest() override { CanAddPachuManager::ResetForTests(); }

    // Hook bodies that register one class "C" through `fill`.
    static void RegisterClassC(std::function<void(CanAddPachuClassInfo&)> fill) {
        PachuHooks hooks;
        hooks.InitNewNormalClassInfo = [fill](CanAddPachuManager& m) { fill(m.AddClassInfo("C")); };
        CanAddPachuManager::SetHooks(std::move(hooks));
    }
    static CanAddPachuManager& M() { return CanAddPachuManager::Instance(); }
    static const Pachu_Extender_Parameters& Args() { return CanAddPachuManager::Instance().Parameters(); }

    plaf::LogCapture log;
};

class Record : public CodeShare::UIItemData {};
class OtherRecord : public CodeShare::UIItemData {};

} // namespace

TEST_F(CanAddPachuManagerTest, WithoutAPatchTheRegistryIsEmptyAndEveryLookUpFailsHarmlessly) {
    EXPECT_EQ(M().ClassCount(), 0u);
    uint8_t key = 7;
    EXPECT_FALSE(M().CreateAddedClassInstance("PatchWindow", key));
    EXPECT_EQ(key, 255);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoClass), 1u);
    M().RemoveNewClassInstanceByKey("PatchWindow", 255);
    EXPECT_EQ(log.Count(), 1u);
    M().RemoveNewClassInstanceByKey("PatchWindow", 0);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoClass), 2u);
    // Calls, writes and reads of an unknown class do nothing and log nothing.
    M().CallAddedClassMethod(0, "PatchWindow", "Open", {});
    EXPECT_FALSE(M().CallAddedClassMethod<bool>(0, "PatchWindow", "IsClosed", {}));
    M().SetAddedClassFieldValue(0, "PatchWindow", "title", std::string("x"));
    EXPECT_EQ(M().GetAddedClassFieldValue<std::string>(0, "PatchWindow", "title"), "");
    EXPECT_EQ(log.Count(), 2u);
}

TEST_F(CanAddPachuManagerTest, TheRegistrationHooksRunOnceAtCreationDbFirst) {
    std::vector<std::string> order;
    PachuHooks hooks;
    hooks.InitNewDbClassInfo = [&](CanAddPachuManager& m) {
        order.push_back("db");
        m.AddClassInfo("DbClass");
    };
    hooks.InitNewNormalClassInfo = [&](CanAddPachuManager& m) {
        order.push_back("normal");
        m.AddClassInfo("NormalClass");
        m.AddClassInfo("DbClass");  // a name twice keeps its first record
    };
    CanAddPachuManager::SetHooks(hooks);
    CanAddPachuManager& m = M();
    EXPECT_EQ(&M(), &m);
    EXPECT_EQ(order, (std::vector<std::string>{"db", "normal"}));
    EXPECT_EQ(m.ClassCount(), 2u);
    EXPECT_NE(m.GetClassInfo("NormalClass"), nullptr);
    EXPECT_EQ(m.GetClassInfo("normalclass"), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "same class key : DbClass"), 1u);
}

TEST_F(CanAddPachuManagerTest, ANameRegisteredTwiceKeepsItsFirstRecordAndOneMethodAnswersEveryOverload) {
    std::vector<std::string> calls;
    RegisterClassC([&](CanAddPachuClassInfo& c) {
        c.RegisterMethod("SetNextTable", false, [&] {
            calls.push_back("first " + std::to_string(Args().Count()));
            return std::any();
        });
        c.RegisterMethod("SetNextTable", true, [&] {
            calls.push_back("second");
            return std::any();
        });
        c.RegisterMethod("Open", true, [] { return std::any(); });
        c.RegisterField("f", [] {}, [] { return std::any(1); });
        c.RegisterField("f", [] {}, [] { return std::any(2); });
    });
    const CanAddPachuClassInfo* c = M().GetClassInfo("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "same method key : SetNextTable from class : C"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "same field key : f from class : C"), 1u);
    EXPECT_FALSE(c->GetMethodInfo("SetNextTable")->CallBaseMethod());
    std::vector<std::string> names;
    c->ForeachMethods([&](const CanAddPachuMethodInfo& m) { names.push_back(m.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"SetNextTable", "Open"}));

    M().CallAddedClassMethod(0, "C", "SetNextTable", {std::string("tab"), true, false});
    M().CallAddedClassMethod(0, "C", "SetNextTable", {std::string("tab"), std::any()});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "first 2"}));
    EXPECT_EQ(M().GetAddedClassFieldValue<int>(0, "C", "f"), 1);
    M().CallAddedClassMethod(0, "C", "Close", {});
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "cant find method : Close from class : C"), 1u);
}

TEST_F(CanAddPachuManagerTest, TypedResultsMustBeOfTheirKindAndReferencesMayBeNull) {
    std::any result;
    RegisterClassC([&](CanAddPachuClassInfo& c) { c.RegisterMethod("M", false, [&] { return result; }); });
    struct Case {
        const char* label;
        std::any value;
        bool throwsForBool;
        bool throwsForFormType;
    };
    const std::vector<Case> cases = {
        {"null", std::any(), true, true},
        {"true", true, false, true},
        {"an int", 1, true, true},
        {"a form type", CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE, true, false},
        {"a form type's number", int32_t{98}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        result = c.value;
        if (c.throwsForBool) {
            EXPECT_THROW(M().CallAddedClassMethod<bool>(3, "C", "M", {}), PachuTypeError);
        } else {
            EXPECT_TRUE(M().CallAddedClassMethod<bool>(3, "C", "M", {}));
        }
        if (c.throwsForFormType) {
            EXPECT_THROW(M().CallAddedClassMethod<CodeShare::FormType>(3, "C", "M", {}), PachuTypeError);
        } else {
            EXPECT_EQ(M().CallAddedClassMethod<CodeShare::FormType>(3, "C", "M", {}),
                      CodeShare::FormType::FORM_TYPE_LEVEL_RES_UPDATE);
        }
    }
    // A reference type: null is null, the type or a subtype is returned, another type throws.
    auto record = std::make_shared<Record>();
    result = Box(record);
    EXPECT_EQ(M().CallAddedClassMethod<std::shared_ptr<Record>>(0, "C", "M", {}), record);
    EXPECT_EQ(M().CallAddedClassMethod<CodeShare::UIItemDataPtr>(0, "C", "M", {}), record);
    EXPECT_THROW(M().CallAddedClassMethod<std::shared_ptr<OtherRecord>>(0, "C", "M", {}), PachuTypeError);
    result = std::any();
    EXPECT_EQ(M().CallAddedClassMethod<std::shared_ptr<Record>>(0, "C", "M", {}), nullptr);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(CanAddPachuManagerTest, SceneObjectsCrossAsReferencesThatTurnNullOnceDestroyed) {
    plaf::FrameDriver driver;
    plaf::GameObject* go = plaf::GameObject::Create("thing");
    std::any held = Box(go);
    EXPECT_EQ(PachuCast<plaf::Ref<plaf::GameObject>>(held).Get(), go);
    EXPECT_THROW(PachuCast<plaf::Ref<plaf::Component>>(held), PachuTypeError);
    EXPECT_THROW(PachuCast<plaf::Ref<plaf::GameObject>>(std::any(std::string("thing"))), PachuTypeError);
    plaf::GameObject::DestroyImmediate(go);
    EXPECT_EQ(PachuCast<plaf::Ref<plaf::GameObject>>(held).Get(), nullptr);
}

TEST_F(CanAddPachuManagerTest, FieldErrorsAreLoggedAndTheCallerGoesOn) {
    std::any stored;
    RegisterClassC([&](CanAddPachuClassInfo& c) {
        c.RegisterField("good", [&] { stored = Args().At(0); }, [&] { return stored; });
        c.RegisterField("bad", [] { throw PachuError("setter raised"); }, [] { return std::any(std::string("text")); });
        c.RegisterField("ref", [] {}, [] { return std::any(); });
    });
    M().SetAddedClassFieldValue(4, "C", "good", int32_t{5});
    EXPECT_EQ(Args().InstanceKey(), 4);
    EXPECT_EQ(M().GetAddedClassFieldValue<int32_t>(4, "C", "good"), 5);
    EXPECT_EQ(Args().Count(), 0u);  // a getter receives the key only
    M().SetAddedClassFieldValue(4, "C", "bad", 1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "setter raised"), 1u);
    // A getter of the wrong type: the default and a log; a null reference: null, no log.
    EXPECT_EQ(M().GetAddedClassFieldValue<int32_t>(4, "C", "bad"), 0);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "wrong value type"), 1u);
    EXPECT_EQ(M().GetAddedClassFieldValue<std::shared_ptr<Record>>(4, "C", "ref"), nullptr);
    M().SetAddedClassFieldValue(4, "C", "missing", 1);
    EXPECT_EQ(M().GetAddedClassFieldValue<int32_t>(4, "C", "missing"), 0);
    EXPECT_EQ(log.Count(), 2u);
}

TEST_F(CanAddPachuManagerTest, AfterAnInnerCallTheArgumentRecordHoldsTheInnerCallsArguments) {
    std::vector<int32_t> seen;
    RegisterClassC([&](CanAddPachuClassInfo& c) {
        c.RegisterMethod("Outer", false, [&] {
            seen.push_back(Args().GetParameter<int32_t>(0));
            M().CallAddedClassMethod(9, "C", "Inner", {int32_t{2}});
            seen.push_back(Args().GetParameter<int32_t>(0));
            seen.push_back(Args().InstanceKey());
            return std::any();
        });
        c.RegisterMethod("Inner", false, [] { return std::any(); });
    });
    M().CallAddedClassMethod(1, "C", "Outer", {int32_t{1}});
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 9}));
    // Past the end: logged, the default; a negative index throws.
    EXPECT_EQ(Args().GetParameter<int32_t>(1), 0);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "cant find paramters !"), 1u);
    EXPECT_THROW(Args().GetParameter<int32_t>(-1), std::out_of_range);
}

TEST_F(CanAddPachuManagerTest, ErrorsRaisedByAMethodPassToTheCaller) {
    RegisterClassC([&](CanAddPachuClassInfo& c) {
        c.RegisterMethod("Fail", false, []() -> std::any { throw PachuError("patch method failed"); });
    });
    EXPECT_THROW(M().CallAddedClassMethod(0, "C", "Fail", {}), PachuError);
    EXPECT_THROW(M().CallAddedClassMethod<bool>(0, "C", "Fail", {}), PachuError);
}

TEST_F(CanAddPachuManagerTest, TheDbCreationHookWinsAndBothReleaseHooksAreAlwaysAsked) {
    std::vector<std::string> asked;
    PachuHooks hooks;
    hooks.CreateAddedDbClassInstance = [&](const std::string& name, uint8_t& key) {
        asked.push_back("create db " + name);
        key = 3;
    };
    hooks.CreateAddedNormalClassInstance = [&](const std::string& name, uint8_t& key) {
        asked.push_back("create normal " + name);
        key = 5;
    };
    hooks.RemoveNewDbClassInstanceByKey = [&](const std::string&, uint8_t key) {
        asked.push_back("remove db " + std::to_string(key));
        return true;
    };
    hooks.RemoveNewNormalClassInstanceByKey = [&](const std::string&, uint8_t key) {
        asked.push_back("remove normal " + std::to_string(key));
        return true;
    };
    CanAddPachuManager::SetHooks(hooks);
    uint8_t key = 0;
    EXPECT_TRUE(M().CreateAddedClassInstance("C", key));
    EXPECT_EQ(key, 3);
    M().RemoveNewClassInstanceByKey("C", key);
    EXPECT_EQ(asked, (std::vector<std::string>{"create db C", "remove db 3", "remove normal 3"}));

    // Only the normal hook accepts: its key; a hook that raises counts as creating nothing.
    hooks.CreateAddedDbClassInstance = [](const std::string&, uint8_t&) {};
    CanAddPachuManager::SetHooks(hooks);
    EXPECT_TRUE(M().CreateAddedClassInstance("C", key));
    EXPECT_EQ(key, 5);
    hooks.CreateAddedNormalClassInstance = [](const std::string&, uint8_t& k) {
        k = 1;
        throw PachuError("creation failed");
    };
    CanAddPachuManager::SetHooks(hooks);
    EXPECT_FALSE(M().CreateAddedClassInstance("C", key));
    EXPECT_EQ(key, 255);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "creation failed"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoClass), 1u);
}

TEST(CanAddPachuDeclarations, MarkersBelongToExactlyTheirClass) {
    struct DevWindow {};
    struct DerivedDevWindow : DevWindow {};
    CanAddPachuAttribute::Mark<DevWindow>({"PatchWindow", 2, true});
    ASSERT_NE(CanAddPachuAttribute::Of(typeid(DevWindow)), nullptr);
    EXPECT_EQ(CanAddPachuAttribute::Of(typeid(DevWindow))->Name, "PatchWindow");
    EXPECT_EQ(CanAddPachuAttribute::Of(typeid(DevWindow))->PrepareCount, 2);
    EXPECT_EQ(CanAddPachuAttribute::Of(typeid(DerivedDevWindow)), nullptr);
    AddedPachuNoBaseMethodExtender::Mark<DevWindow>("Open");
    EXPECT_TRUE(AddedPachuNoBaseMethodExtender::IsMethodNoBaseMethod({typeid(DevWindow), "Open"}));
    EXPECT_FALSE(AddedPachuNoBaseMethodExtender::IsMethodNoBaseMethod({typeid(DevWindow), "Close"}));
    EXPECT_FALSE(AddedPachuNoBaseMethodExtender::IsMethodNoBaseMethod({typeid(DerivedDevWindow), "Open"}));
    Pachu_Extender_TableInfo info(1ull << 40, 7);
    EXPECT_EQ(info.Key(), 1ull << 40);
    EXPECT_EQ(info.InstanceKey(), 7);
    CanAddPachuAttribute::Unmark(typeid(DevWindow));
}

} // namespace canaddpachumanagertest
