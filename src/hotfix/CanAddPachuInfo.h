// The records of a patch-added class: the class with its method and field tables, and one
// record per method and field holding the patch's callbacks. Callbacks take no arguments:
// right before one runs, the registry loads its one argument record (CanAddPachuManager::
// Parameters()) with the target instance key and the call's arguments.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hotfix/PachuValue.h"

namespace Pachu::Extender {

class CanAddPachuInfoBase {
public:
    explicit CanAddPachuInfoBase(std::string name) : mName(std::move(name)) {}
    virtual ~CanAddPachuInfoBase() = default;
    const std::string& Name() const { return mName; }

private:
    std::string mName;
};

class CanAddPachuMethodInfo : public CanAddPachuInfoBase {
public:
    // Returns the method's result (empty: nothing to return).
    using CallbackMethod = std::function<std::any()>;

    CanAddPachuMethodInfo(std::string name, bool callBaseMethod, CallbackMethod method);

    // Set: the caller also runs its own operation after the patch method.
    bool CallBaseMethod() const { return mCallBaseMethod; }
    // Loads the argument record and runs the callback; errors raised by it pass to the caller.
    void CallFunc(uint8_t targetKey, const PachuValues& parameters) const { Invoke(targetKey, parameters); }
    // The same, with the result converted to T (PachuCast); a wrong kind throws.
    template <class T> T CallFunc(uint8_t targetKey, const PachuValues& parameters) const {
        return PachuCast<T>(Invoke(targetKey, parameters));
    }

private:
    std::any Invoke(uint8_t targetKey, const PachuValues& parameters) const;

    bool mCallBaseMethod;
    CallbackMethod mMethod;
};

class CanAddPachuFieldInfo : public CanAddPachuInfoBase {
public:
    using SetFunc = std::function<void()>;          // the new value is argument 0
    using GetFunc = std::function<std::any()>;

    CanAddPachuFieldInfo(std::string name, SetFunc setFunc, GetFunc getFunc);

    // Runs the setter with the value; an error raised inside is logged and the caller goes on.
    void SetFieldValue(uint8_t targetKey, const std::any& value) const;
    // Runs the getter and converts its result; an error or a wrong type is logged and gives
    // T's default.
    template <class T> T GetFieldValue(uint8_t targetKey) const {
        try {
            return PachuCast<T>(Get(targetKey));
        } catch (const std::exception& e) {
            LogError(e.what());
            return T{};
        }
    }

private:
    std::any Get(uint8_t targetKey) const;
    static void LogError(const char* message);

    SetFunc mSet;
    GetFunc mGet;
};

class CanAddPachuClassInfo : public CanAddPachuInfoBase {
public:
    explicit CanAddPachuClassInfo(std::string name) : CanAddPachuInfoBase(std::move(name)) {}

    // A name registered before keeps its first record (logged).
    void RegisterMethod(const std::string& methodName, bool callBaseMethod, CanAddPachuMethodInfo::CallbackMethod method);
    void RegisterField(const std::string& fieldName, CanAddPachuFieldInfo::SetFunc setFunc,
                       CanAddPachuFieldInfo::GetFunc getFunc);
    // Each method record, in registration order.
    void ForeachMethods(const std::function<void(const CanAddPachuMethodInfo&)>& cb) const;
    const CanAddPachuMethodInfo* GetMethodInfo(std::string_view methodName) const;
    const CanAddPachuFieldInfo* GetFieldInfo(std::string_view fieldName) const;

    // A method the class lacks is logged; the typed form then gives T's default.
    void CallFunc(uint8_t targetKey, std::string_view methodName, const PachuValues& parameters) const {
        if (const CanAddPachuMethodInfo* method = FindMethodOrLog(methodName)) method->CallFunc(targetKey, parameters);
    }
    template <class T> T CallFunc(uint8_t targetKey, std::string_view methodName, const PachuValues& parameters) const {
        const CanAddPachuMethodInfo* method = FindMethodOrLog(methodName);
        return method ? method->CallFunc<T>(targetKey, parameters) : T{};
    }
    // A field the class lacks: nothing happens (the read gives T's default), nothing is logged.
    void SetFieldValue(uint8_t targetKey, std::string_view fieldName, const std::any& value) const {
        if (const CanAddPachuFieldInfo* field = GetFieldInfo(fieldName)) field->SetFieldValue(targetKey, value);
    }
    template <class T> T GetFieldValue(uint8_t targetKey, std::string_view fieldName) const {
        const CanAddPachuFieldInfo* field = GetFieldInfo(fieldName);
        return field ? field->GetFieldValue<T>(targetKey) : T{};
    }

private:
    const CanAddPachuMethodInfo* FindMethodOrLog(std::string_view methodName) const;

    std::vector<std::unique_ptr<CanAddPachuMethodInfo>> mMethods;  // registration order
    std::unordered_map<std::string, const CanAddPachuMethodInfo*> mMethodByName;
    std::unordered_map<std::string, std::unique_ptr<CanAddPachuFieldInfo>> mFields;
};

} // namespace Pachu::Extender
