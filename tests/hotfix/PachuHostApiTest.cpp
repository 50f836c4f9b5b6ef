// The registry across the C boundary of the hot-fix host API: the registry test patch
// (samples/hotfix/registry_patch.c) loaded by the engine registers its classes and serves them
// by name; values keep their kinds both ways; object handles turn null with their object;
// calls from other threads are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "hotfix/CanAddPachuManager.h"
#include "hotfix/HotFixEngine.h"
#include "hotfix/HotFixTestSupport.h"
#include "hotfix/PachuHostApi.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/FormType.h"

using namespace Pachu::Extender;

namespace {

class PachuHostApiTest : public ::testing::Test {
protected:
    PachuHostApiTest() { CanAddPachuManager::ResetForTests(); }
    ~PachuHostApiTest() override { CanAddPachuManager::ResetForTests(); }
    static CanAddPachuManager& M() { return CanAddPachuManager::Instance(); }

    plaf::LogCapture log;
};

TEST_F(PachuHostApiTest, TheRegistryPatchRegistersItsClassesAndServesThemByName) {
    HotFixEngine engine;
    ASSERT_TRUE(engine.Load(hftest::RegistryPatch(), "registry_patch.so").loaded);
    EXPECT_TRUE(log.Contains("registry patch: loaded; it adds PatchWindow, PatchCell and PatchComponent"));
    ASSERT_EQ(M().ClassCount(), 3u);
    for (const char* name : {"PatchWindow", "PatchCell", "PatchComponent"})
        EXPECT_TRUE(log.Contains(std::string("registry patch: registered class ") + name));

    plaf::FrameDriver driver;
    plaf::GameObject* owner = plaf::GameObject::Create("owner");
    uint8_t key = 255, second = 255;
    ASSERT_TRUE(M().CreateAddedClassInstance("PatchWindow", key));
    ASSERT_TRUE(M().CreateAddedClassInstance("PatchWindow", second));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(second, 1);
    M().CallAddedClassMethod(key, "PatchWindow", "Init", {Box(owner)});
    EXPECT_TRUE(log.Contains("registry patch: PatchWindow Init key 0"));
    EXPECT_THROW(M().CallAddedClassMethod(key, "PatchWindow", "Init", {}), PachuError);

    M().SetAddedClassFieldValue(key, "PatchWindow", "title", std::string("Hello"));
    M().SetAddedClassFieldValue(key, "PatchWindow", "count", int32_t{7});
    M().SetAddedClassFieldValue(key, "PatchWindow", "count", std::string("eight"));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "count wants an int32"), 1u);
    EXPECT_EQ(M().GetAddedClassFieldValue<std::string>(key, "PatchWindow", "title"), "Hello");
    EXPECT_EQ(M().GetAddedClassFieldValue<int32_t>(key, "PatchWindow", "count"), 7);
    EXPECT_EQ(M().GetAddedClassFieldValue<std::string>(second, "PatchWindow", "title"), "");

    M().CallAddedClassMethod(key, "PatchWindow", "Open", {});
    EXPECT_TRUE(log.Contains("registry patch: PatchWindow Open title=Hello count=7"));
    EXPECT_EQ(M().CallAddedClassMethod<CodeShare::FormType>(key, "PatchWindow", "GetFormType", {}),
              static_cast<CodeShare::FormType>(40));
    EXPECT_FALSE(M().GetClassInfo("PatchWindow")->GetMethodInfo("GetFormType")->CallBaseMethod());
    EXPECT_TRUE(M().GetClassInfo("PatchWindow")->GetMethodInfo("Open")->CallBaseMethod());
    try {
        M().CallAddedClassMethod(key, "PatchWindow", "Fail", {});
        ADD_FAILURE() << "Fail did not raise";
    } catch (const PachuError& e) {
        EXPECT_STREQ(e.what(), "registry patch: Fail raised");
    }

    M().RemoveNewClassInstanceByKey("PatchWindow", key);
    EXPECT_TRUE(log.Contains("registry patch: PatchWindow released key 0"));
    EXPECT_FALSE(log.Contains("cant reach here"));
    uint8_t none = 0;
    EXPECT_FALSE(M().CreateAddedClassInstance("NotInThePatch", none));
    EXPECT_EQ(none, 255);
}

// Equal type and equal value, for the kinds of the boundary.
template <class... T> bool SameValue(const std::any& a, const std::any& b) {
    if (a.type() != b.type()) return false;
    if (!a.has_value()) return true;
    return ((std::any_cast<T>(&a) && *std::any_cast<T>(&a) == *std::any_cast<T>(&b)) || ...);
}

TEST_F(PachuHostApiTest, ValuesKeepTheirKindsAcrossTheBoundary) {
    const HotFixHostApi& api = HostApiForThisThread();
    std::any received;
    PachuHooks hooks;
    hooks.InitNewNormalClassInfo = [&](CanAddPachuManager& m) {
        CanAddPachuClassInfo& c = m.AddClassInfo("C");
        c.RegisterMethod("Echo", false, [] { return CanAddPachuManager::Instance().Parameters().At(0); });
        c.RegisterMethod("Keep", false, [&] {
            received = CanAddPachuManager::Instance().Parameters().At(0);
            return std::any();
        });
    };
    CanAddPachuManager::SetHooks(hooks);
    struct Case {
        const char* label;
        std::any value;
        uint32_t kind;
    };
    const std::vector<Case> cases = {
        {"null", std::any(), HOTFIX_VALUE_NULL},
        {"bool", true, HOTFIX_VALUE_BOOL},
        {"int8", int8_t{-5}, HOTFIX_VALUE_INT8},
        {"uint8", uint8_t{250}, HOTFIX_VALUE_UINT8},
        {"int16", int16_t{-300}, HOTFIX_VALUE_INT16},
        {"uint16", uint16_t{65000}, HOTFIX_VALUE_UINT16},
        {"int32", int32_t{-70000}, HOTFIX_VALUE_INT32},
        {"uint32", uint32_t{4000000000u}, HOTFIX_VALUE_UINT32},
        {"int64", int64_t{-(1ll << 40)}, HOTFIX_VALUE_INT64},
        {"uint64", uint64_t{~0ull}, HOTFIX_VALUE_UINT64},
        {"float", 1.5f, HOTFIX_VALUE_FLOAT},
        {"double", 2.25, HOTFIX_VALUE_DOUBLE},
        {"text", std::string("h\xc3\xa9llo"), HOTFIX_VALUE_TEXT},
        {"enumeration", CodeShare::FormType::FORM_TYPE_RES_UPDATE, HOTFIX_VALUE_ENUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The value as the patch reads it, then handed back to the program: the same kind
        // and value both times.
        M().PushParameters(0, {c.value});
        HotFixValue v{};
        ASSERT_EQ(api.GetParameter(0, &v), 0);
        EXPECT_EQ(v.kind, c.kind);
        received = std::string("unset");
        ASSERT_EQ(api.CallMethod(0, "C", "Keep", &v, 1, nullptr), 0);
        EXPECT_TRUE((SameValue<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
                               double, std::string, CodeShare::FormType>(received, c.value)))
            << HeldTypeName(received);
        HotFixValue back{};
        ASSERT_EQ(api.CallMethod(0, "C", "Echo", &v, 1, &back), 0);
        EXPECT_EQ(back.kind, c.kind);
        if (c.kind == HOTFIX_VALUE_ENUM) {
            EXPECT_STREQ(back.text, "FormType");
            EXPECT_EQ(back.v.i, 99);
        }
    }
    HotFixValue unknownEnum{HOTFIX_VALUE_ENUM, {1}, "NoSuchEnum"};
    EXPECT_EQ(api.CallMethod(0, "C", "Keep", &unknownEnum, 1, nullptr), -1);
    EXPECT_TRUE(log.Contains("unknown enumeration type \"NoSuchEnum\""));
}

TEST_F(PachuHostApiTest, AnObjectHandleReadsAsNullOnceItsObjectIsDestroyed) {
    const HotFixHostApi& api = HostApiForThisThread();
    plaf::GameObject* seen = nullptr;
    PachuHooks hooks;
    hooks.InitNewNormalClassInfo = [&](CanAddPachuManager& m) {
        m.AddClassInfo("C").RegisterMethod("Read", false, [&] {
            seen = CanAddPachuManager::Instance().Parameters().GetParameter<plaf::Ref<plaf::GameObject>>(0).Get();
            return std::any();
        });
    };
    CanAddPachuManager::SetHooks(hooks);
    plaf::FrameDriver driver;
    plaf::GameObject* go = plaf::GameObject::Create("target");
    M().PushParameters(0, {Box(go)});
    HotFixValue handle{};
    ASSERT_EQ(api.GetParameter(0, &handle), 0);
    ASSERT_EQ(handle.kind, HOTFIX_VALUE_OBJECT);
    ASSERT_EQ(api.CallMethod(0, "C", "Read", &handle, 1, nullptr), 0);
    EXPECT_EQ(seen, go);
    plaf::GameObject::DestroyImmediate(go);
    ASSERT_EQ(api.CallMethod(0, "C", "Read", &handle, 1, nullptr), 0);
    EXPECT_EQ(seen, nullptr);
    HotFixValue madeUp{HOTFIX_VALUE_OBJECT, {12345}, nullptr};
    ASSERT_EQ(api.CallMethod(0, "C", "Read", &madeUp, 1, nullptr), 0);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(PachuHostApiTest, CallsFromAnotherThreadAreRefused) {
    const HotFixHostApi& api = HostApiForThisThread();
    int registered = 0;
    uint8_t key = 0;
    std::thread other([&] {
        registered = api.RegisterClass("FromElsewhere");
        key = api.InstanceKey();
    });
    other.join();
    EXPECT_EQ(registered, -1);
    EXPECT_EQ(key, 255);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "hot-fix host call RegisterClass from another thread refused"),
              1u);
    EXPECT_EQ(M().GetClassInfo("FromElsewhere"), nullptr);
    EXPECT_EQ(api.RegisterClass("FromHere"), 0);
    EXPECT_NE(M().GetClassInfo("FromHere"), nullptr);
    // Outside a callback there is nothing to return to or raise from.
    HotFixValue v{HOTFIX_VALUE_BOOL, {1}, nullptr};
    EXPECT_EQ(api.ReturnValue(&v), -1);
    EXPECT_EQ(api.RaiseError("x"), -1);
}

} // namespace
