#include "hotfix/PachuHostApi.h"

#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "hotfix/CanAddPachuManager.h"
#include "platform/Log.h"
#include "ui/FUNC_FORM_ARG.h"
#include "ui/FormType.h"

namespace Pachu::Extender {

namespace {

constexpr uint64_t kRecordHandleBit = 1ull << 63;

// --- enumerations ---

struct EnumType {
    std::string name;
    PachuEnums::ToInt toInt;
    PachuEnums::FromInt fromInt;
};

struct EnumTable {
    std::map<std::type_index, EnumType> byType;
    std::map<std::string, std::type_index> byName;

    void Add(const std::type_info& type, const std::string& name, PachuEnums::ToInt toInt, PachuEnums::FromInt fromInt) {
        byType.insert_or_assign(std::type_index(type), EnumType{name, toInt, fromInt});
        byName.insert_or_assign(name, std::type_index(type));
    }
    template <class E> void Add(const std::string& name) {
        Add(typeid(E), name, &PachuEnums::ToIntOf<E>, &PachuEnums::FromIntOf<E>);
    }
};

EnumTable& Enums() {
    static EnumTable table = [] {
        EnumTable t;
        t.Add<CodeShare::FormType>("FormType");
        t.Add<CodeShare::FUNC_FORM_ARG>("FUNC_FORM_ARG");
        return t;
    }();
    return table;
}

// --- the calls in progress and the handles ---

// One callback of a patch that the host is running (or the base frame outside any): the
// texts and records handed to the patch during it, its result and its raised error.
struct Frame {
    std::vector<std::unique_ptr<std::string>> texts;
    std::vector<uint64_t> records;
    std::any result;
    std::optional<std::string> error;
};

struct State {
    std::thread::id owner;
    std::vector<std::unique_ptr<Frame>> frames;  // [0]: the base frame
    std::unordered_map<uint64_t, plaf::Ref<plaf::Object>> objects;
    std::unordered_map<const plaf::Object*, uint64_t> objectIds;
    uint64_t nextObject = 1;
    size_t pruneAt = 64;
    std::unordered_map<uint64_t, std::any> records;
    uint64_t nextRecord = 1;

    State() { frames.push_back(std::make_unique<Frame>()); }
    Frame& Top() { return *frames.back(); }
    bool InCallback() const { return frames.size() > 1; }
};

State& S() {
    static State state;
    return state;
}

void ReleaseFrame(Frame& frame) {
    for (uint64_t handle : frame.records) S().records.erase(handle);
    frame.records.clear();
    frame.texts.clear();
}

// Runs while the host runs one patch callback; Finish() gives its result or throws the
// error it raised.
class CallScope {
public:
    CallScope() {
        State& s = S();
        // Values handed over outside any callback live until the next outermost call.
        if (!s.InCallback()) ReleaseFrame(*s.frames.front());
        s.frames.push_back(std::make_unique<Frame>());
    }
    ~CallScope() {
        State& s = S();
        ReleaseFrame(s.Top());
        s.frames.pop_back();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    std::any Finish() {
        Frame& frame = S().Top();
        if (frame.error) throw PachuError(*frame.error);
        return std::move(frame.result);
    }
};

uint64_t ObjectHandle(plaf::Object* object) {
    State& s = S();
    if (auto it = s.objectIds.find(object); it != s.objectIds.end()) {
        if (s.objects[it->second].Get() == object) return it->second;
        s.objects.erase(it->second);
        s.objectIds.erase(it);
    }
    if (s.objects.size() >= s.pruneAt) {
        for (auto it = s.objects.begin(); it != s.objects.end();) {
            if (it->second.Get()) {
                ++it;
                continue;
            }
            std::erase_if(s.objectIds, [&](const auto& entry) { return entry.second == it->first; });
            it = s.objects.erase(it);
        }
        s.pruneAt = std::max<size_t>(64, s.objects.size() * 2);
    }
    uint64_t handle = s.nextObject++;
    s.objects.emplace(handle, plaf::Ref<plaf::Object>(object));
    s.objectIds[object] = handle;
    return handle;
}

// --- values ---

void ToC(const std::any& value, HotFixValue& out) {
    out = HotFixValue{};
    Frame& frame = S().Top();
    auto integer = [&](uint32_t kind, int64_t i) {
        out.kind = kind;
        out.v.i = i;
    };
    auto unsignedInteger = [&](uint32_t kind, uint64_t u) {
        out.kind = kind;
        out.v.u = u;
    };
    if (!value.has_value()) {
        out.kind = HOTFIX_VALUE_NULL;
    } else if (const bool* b = std::any_cast<bool>(&value)) {
        unsignedInteger(HOTFIX_VALUE_BOOL, *b ? 1 : 0);
    } else if (const int8_t* i8 = std::any_cast<int8_t>(&value)) {
        integer(HOTFIX_VALUE_INT8, *i8);
    } else if (const uint8_t* u8 = std::any_cast<uint8_t>(&value)) {
        unsignedInteger(HOTFIX_VALUE_UINT8, *u8);
    } else if (const int16_t* i16 = std::any_cast<int16_t>(&value)) {
        integer(HOTFIX_VALUE_INT16, *i16);
    } else if (const uint16_t* u16 = std::any_cast<uint16_t>(&value)) {
        unsignedInteger(HOTFIX_VALUE_UINT16, *u16);
    } else if (const int32_t* i32 = std::any_cast<int32_t>(&value)) {
        integer(HOTFIX_VALUE_INT32, *i32);
    } else if (const uint32_t* u32 = std::any_cast<uint32_t>(&value)) {
        unsignedInteger(HOTFIX_VALUE_UINT32, *u32);
    } else if (const int64_t* i64 = std::any_cast<int64_t>(&value)) {
        integer(HOTFIX_VALUE_INT64, *i64);
    } else if (const uint64_t* u64 = std::any_cast<uint64_t>(&value)) {
        unsignedInteger(HOTFIX_VALUE_UINT64, *u64);
    } else if (const float* f = std::any_cast<float>(&value)) {
        out.kind = HOTFIX_VALUE_FLOAT;
        out.v.f = *f;
    } else if (const double* d = std::any_cast<double>(&value)) {
        out.kind = HOTFIX_VALUE_DOUBLE;
        out.v.d = *d;
    } else if (const std::string* text = std::any_cast<std::string>(&value)) {
        frame.texts.push_back(std::make_unique<std::string>(*text));
        out.kind = HOTFIX_VALUE_TEXT;
        out.text = frame.texts.back()->c_str();
    } else if (auto e = Enums().byType.find(std::type_index(value.type())); e != Enums().byType.end()) {
        integer(HOTFIX_VALUE_ENUM, e->second.toInt(value));
        out.text = e->second.name.c_str();
    } else {
        bool isReference = false;
        plaf::Object* object = detail::HeldObject(value, isReference);
        if (isReference) {
            if (object) unsignedInteger(HOTFIX_VALUE_OBJECT, ObjectHandle(object));
            else out.kind = HOTFIX_VALUE_NULL;
            return;
        }
        uint64_t handle = kRecordHandleBit | S().nextRecord++;
        S().records.emplace(handle, value);
        frame.records.push_back(handle);
        unsignedInteger(HOTFIX_VALUE_OBJECT, handle);
    }
}

std::any FromC(const HotFixValue& in) {
    switch (in.kind) {
    case HOTFIX_VALUE_NULL: return {};
    case HOTFIX_VALUE_BOOL: return in.v.u != 0;
    case HOTFIX_VALUE_INT8: return static_cast<int8_t>(in.v.i);
    case HOTFIX_VALUE_UINT8: return static_cast<uint8_t>(in.v.u);
    case HOTFIX_VALUE_INT16: return static_cast<int16_t>(in.v.i);
    case HOTFIX_VALUE_UINT16: return static_cast<uint16_t>(in.v.u);
    case HOTFIX_VALUE_INT32: return static_cast<int32_t>(in.v.i);
    case HOTFIX_VALUE_UINT32: return static_cast<uint32_t>(in.v.u);
    case HOTFIX_VALUE_INT64: return static_cast<int64_t>(in.v.i);
    case HOTFIX_VALUE_UINT64: return static_cast<uint64_t>(in.v.u);
    case HOTFIX_VALUE_FLOAT: return in.v.f;
    case HOTFIX_VALUE_DOUBLE: return in.v.d;
    case HOTFIX_VALUE_TEXT: return std::string(in.text ? in.text : "");
    case HOTFIX_VALUE_ENUM: {
        std::string name = in.text ? in.text : "";
        auto it = Enums().byName.find(name);
        if (it == Enums().byName.end()) throw PachuError("unknown enumeration type \"" + name + "\"");
        return Enums().byType.at(it->second).fromInt(in.v.i);
    }
    case HOTFIX_VALUE_OBJECT: {
        State& s = S();
        if (in.v.u & kRecordHandleBit) {
            auto it = s.records.find(in.v.u);
            return it == s.records.end() ? std::any() : it->second;
        }
        auto it = s.objects.find(in.v.u);
        plaf::Object* object = it == s.objects.end() ? nullptr : it->second.Get();
        return object ? std::any(plaf::Ref<plaf::Object>(object)) : std::any();
    }
    default: throw PachuError("unknown value kind " + std::to_string(in.kind));
    }
}

std::string Text(const char* text, const char* what) {
    if (!text) throw PachuError(std::string("no ") + what);
    return text;
}

// --- the guard of every entry ---

bool OnOwnerThread(const char* call) {
    if (std::this_thread::get_id() == S().owner) return true;
    plaf::Log::Error(std::string("hot-fix host call ") + call + " from another thread refused");
    return false;
}

template <class F> int Guarded(const char* call, F&& body) {
    if (!OnOwnerThread(call)) return -1;
    try {
        return body();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("hot-fix host call ") + call + ": " + e.what());
    } catch (...) {
        plaf::Log::Error(std::string("hot-fix host call ") + call + " failed");
    }
    return -1;
}

CanAddPachuClassInfo& ClassOrThrow(const char* className) {
    CanAddPachuClassInfo* cls = CanAddPachuManager::Instance().GetClassInfo(Text(className, "class name"));
    if (!cls) throw PachuError(std::string("class ") + className + " is not registered");
    return *cls;
}

// --- the entries ---

void HostLog(const char* text) {
    if (text) plaf::Log::Info(text);
}

int SetHooks(const HotFixRegistryHooks* hooks) {
    return Guarded("SetHooks", [&] {
        if (!hooks) throw PachuError("no hooks");
        HotFixRegistryHooks h = *hooks;
        PachuHooks bodies;
        auto registration = [h](void (*fn)(void*)) {
            return [h, fn](CanAddPachuManager&) {
                CallScope scope;
                fn(h.user);
                scope.Finish();
            };
        };
        auto creation = [h](void (*fn)(void*, const char*, uint8_t*)) {
            return [h, fn](const std::string& className, uint8_t& key) {
                CallScope scope;
                uint8_t created = key;
                fn(h.user, className.c_str(), &created);
                scope.Finish();
                key = created;
            };
        };
        auto release = [h](int (*fn)(void*, const char*, uint8_t)) {
            return [h, fn](const std::string& className, uint8_t key) {
                CallScope scope;
                int released = fn(h.user, className.c_str(), key);
                scope.Finish();
                return released != 0;
            };
        };
        if (h.InitNewDbClassInfo) bodies.InitNewDbClassInfo = registration(h.InitNewDbClassInfo);
        if (h.InitNewNormalClassInfo) bodies.InitNewNormalClassInfo = registration(h.InitNewNormalClassInfo);
        if (h.CreateAddedDbClassInstance) bodies.CreateAddedDbClassInstance = creation(h.CreateAddedDbClassInstance);
        if (h.CreateAddedNormalClassInstance)
            bodies.CreateAddedNormalClassInstance = creation(h.CreateAddedNormalClassInstance);
        if (h.RemoveNewDbClassInstanceByKey) bodies.RemoveNewDbClassInstanceByKey = release(h.RemoveNewDbClassInstanceByKey);
        if (h.RemoveNewNormalClassInstanceByKey)
            bodies.RemoveNewNormalClassInstanceByKey = release(h.RemoveNewNormalClassInstanceByKey);
        CanAddPachuManager::SetHooks(std::move(bodies));
        return 0;
    });
}

int RegisterClass(const char* className) {
    return Guarded("RegisterClass", [&] {
        CanAddPachuManager::Instance().AddClassInfo(Text(className, "class name"));
        return 0;
    });
}

int RegisterMethod(const char* className, const char* methodName, int callBaseMethod, HotFixMethodFn fn, void* user) {
    return Guarded("RegisterMethod", [&] {
        if (!fn) throw PachuError("no callback");
        ClassOrThrow(className).RegisterMethod(Text(methodName, "method name"), callBaseMethod != 0, [fn, user] {
            CallScope scope;
            fn(user);
            return scope.Finish();
        });
        return 0;
    });
}

int RegisterField(const char* className, const char* fieldName, HotFixFieldSetFn set, HotFixFieldGetFn get,
                  void* user) {
    return Guarded("RegisterField", [&] {
        if (!set || !get) throw PachuError("no callback");
        ClassOrThrow(className).RegisterField(
            Text(fieldName, "field name"),
            [set, user] {
                CallScope scope;
                set(user);
                scope.Finish();
            },
            [get, user] {
                CallScope scope;
                get(user);
                return scope.Finish();
            });
        return 0;
    });
}

uint8_t InstanceKey() {
    if (!OnOwnerThread("InstanceKey")) return CanAddPachuManager::kNoInstance;
    return CanAddPachuManager::Instance().Parameters().InstanceKey();
}

uint32_t ParameterCount() {
    if (!OnOwnerThread("ParameterCount")) return 0;
    return static_cast<uint32_t>(CanAddPachuManager::Instance().Parameters().Count());
}

int GetParameter(uint32_t index, HotFixValue* out) {
    return Guarded("GetParameter", [&] {
        if (!out) throw PachuError("no value to fill");
        *out = HotFixValue{};
        const Pachu_Extender_Parameters& record = CanAddPachuManager::Instance().Parameters();
        if (index >= record.Count()) {
            plaf::Log::Error("cant find paramters !");
            return -1;
        }
        ToC(record.At(index), *out);
        return 0;
    });
}

int ReturnValue(const HotFixValue* value) {
    return Guarded("ReturnValue", [&] {
        if (!S().InCallback()) throw PachuError("no callback is running");
        S().Top().result = value ? FromC(*value) : std::any();
        return 0;
    });
}

int RaiseError(const char* message) {
    return Guarded("RaiseError", [&] {
        if (!S().InCallback()) throw PachuError("no callback is running");
        S().Top().error = message && *message ? message : "error raised by the hot-fix patch";
        return 0;
    });
}

int CallMethod(uint8_t key, const char* className, const char* methodName, const HotFixValue* args, uint32_t count,
               HotFixValue* result) {
    return Guarded("CallMethod", [&] {
        if (!args && count > 0) throw PachuError("no arguments");
        PachuValues values;
        values.reserve(count);
        for (uint32_t i = 0; i < count; ++i) values.push_back(FromC(args[i]));
        std::any r = CanAddPachuManager::Instance().CallAddedClassMethod<std::any>(
            key, Text(className, "class name"), Text(methodName, "method name"), values);
        if (result) ToC(r, *result);
        return 0;
    });
}

int SetFieldValue(uint8_t key, const char* className, const char* fieldName, const HotFixValue* value) {
    return Guarded("SetFieldValue", [&] {
        std::any v = value ? FromC(*value) : std::any();
        CanAddPachuManager::Instance().SetAddedClassFieldValue(key, Text(className, "class name"),
                                                               Text(fieldName, "field name"), v);
        return 0;
    });
}

int GetFieldValue(uint8_t key, const char* className, const char* fieldName, HotFixValue* out) {
    return Guarded("GetFieldValue", [&] {
        if (!out) throw PachuError("no value to fill");
        std::any v = CanAddPachuManager::Instance().GetAddedClassFieldValue<std::any>(
            key, Text(className, "class name"), Text(fieldName, "field name"));
        ToC(v, *out);
        return 0;
    });
}

int CreateInstance(const char* className, uint8_t* key) {
    return Guarded("CreateInstance", [&] {
        uint8_t created = CanAddPachuManager::kNoInstance;
        bool ok = CanAddPachuManager::Instance().CreateAddedClassInstance(Text(className, "class name"), created);
        if (key) *key = created;
        return ok ? 0 : -1;
    });
}

int ReleaseInstance(const char* className, uint8_t key) {
    return Guarded("ReleaseInstance", [&] {
        CanAddPachuManager::Instance().RemoveNewClassInstanceByKey(Text(className, "class name"), key);
        return 0;
    });
}

const HotFixHostApi kHostApi = {HOTFIX_HOST_API_VERSION,
                                sizeof(HotFixHostApi),
                                &HostLog,
                                &SetHooks,
                                &RegisterClass,
                                &RegisterMethod,
                                &RegisterField,
                                &InstanceKey,
                                &ParameterCount,
                                &GetParameter,
                                &ReturnValue,
                                &RaiseError,
                                &CallMethod,
                                &SetFieldValue,
                                &GetFieldValue,
                                &CreateInstance,
                                &ReleaseInstance};

} // namespace

const HotFixHostApi& HostApiForThisThread() {
    S().owner = std::this_thread::get_id();
    return kHostApi;
}

void PachuEnums::Register(const std::type_info& type, const std::string& name, ToInt toInt, FromInt fromInt) {
    Enums().Add(type, name, toInt, fromInt);
}

} // namespace Pachu::Extender
