// The registry of classes that a code patch adds: a patch declares classes by name with
// named methods and fields whose behaviour are its callbacks, creates and releases their
// instances (an instance is, here, its class name and an 8-bit key; 255 is no instance),
// and the program calls the methods and fields by name.
//
// The registry holds no patch behaviour of its own. Six hooks are where a patch comes in:
// two registration hooks, run once when the registry is created (first use of Instance()),
// two creation hooks and two release hooks. The patch's entry point sets their bodies
// (SetHooks; a C patch through the host API, tests directly). Without bodies the
// registration hooks do nothing, the creation hooks create nothing and the release hooks
// release nothing, so every look-up by class name fails harmlessly.
//
// Main thread only; no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "hotfix/CanAddPachuInfo.h"
#include "hotfix/Pachu_Extender_Parameters.h"

namespace Pachu::Extender {

class CanAddPachuManager;

// The bodies of the six hooks; an empty one keeps the default behaviour.
struct PachuHooks {
    std::function<void(CanAddPachuManager&)> InitNewDbClassInfo;
    std::function<void(CanAddPachuManager&)> InitNewNormalClassInfo;
    // Set `key` to the new instance's key when the class is theirs; leave it at 255 otherwise.
    std::function<void(const std::string& className, uint8_t& key)> CreateAddedDbClassInstance;
    std::function<void(const std::string& className, uint8_t& key)> CreateAddedNormalClassInstance;
    // True when they released that instance.
    std::function<bool(const std::string& className, uint8_t key)> RemoveNewDbClassInstanceByKey;
    std::function<bool(const std::string& className, uint8_t key)> RemoveNewNormalClassInstanceByKey;
};

class CanAddPachuManager {
public:
    static constexpr uint8_t kNoInstance = 255;

    // The registry, created on first use (which runs the registration hooks once).
    static CanAddPachuManager& Instance();
    // Whether the registry has been created.
    static bool Exists();
    // The hook bodies of the patch in force; replaces the ones set before.
    static void SetHooks(PachuHooks hooks);
    // Forgets the registry and the hook bodies, so the next Instance() creates it afresh
    // (tests, once no forwarder is left; the registry otherwise lives for the whole run).
    static void ResetForTests();

    // --- the class table ---
    CanAddPachuClassInfo* GetClassInfo(std::string_view className) const;
    // Adds an empty class record (for the registration hooks); a name already in the table
    // keeps its record (logged).
    CanAddPachuClassInfo& AddClassInfo(const std::string& className);
    size_t ClassCount() const { return mClasses.size(); }

    // --- the argument record ---
    Pachu_Extender_Parameters& Parameters() { return mParameters; }
    void PushParameters(uint8_t instanceKey, const PachuValues& parameters) {
        mParameters.ClearParameters();
        mParameters.SetParameters(instanceKey, parameters);
    }

    // --- calls by class name (a class not registered: nothing, T's default, no log) ---
    void CallAddedClassMethod(uint8_t instanceKey, std::string_view className, std::string_view methodName,
                              const PachuValues& parameters) {
        if (const CanAddPachuClassInfo* cls = GetClassInfo(className)) cls->CallFunc(instanceKey, methodName, parameters);
    }
    template <class T>
    T CallAddedClassMethod(uint8_t instanceKey, std::string_view className, std::string_view methodName,
                           const PachuValues& parameters) {
        const CanAddPachuClassInfo* cls = GetClassInfo(className);
        return cls ? cls->CallFunc<T>(instanceKey, methodName, parameters) : T{};
    }
    void SetAddedClassFieldValue(uint8_t instanceKey, std::string_view className, std::string_view fieldName,
                                 const std::any& value) {
        if (const CanAddPachuClassInfo* cls = GetClassInfo(className)) cls->SetFieldValue(instanceKey, fieldName, value);
    }
    template <class T> T GetAddedClassFieldValue(uint8_t instanceKey, std::string_view className, std::string_view fieldName) {
        const CanAddPachuClassInfo* cls = GetClassInfo(className);
        return cls ? cls->GetFieldValue<T>(instanceKey, fieldName) : T{};
    }

    // --- instances ---
    // The Db hook first; the normal hook only when the Db hook created nothing. False, key
    // 255 and "cant reach here! cant find pachu new class!" when neither did.
    bool CreateAddedClassInstance(const std::string& className, uint8_t& key);
    // Key 255: nothing. Otherwise both release hooks are asked, Db first; logged when neither
    // released it.
    void RemoveNewClassInstanceByKey(const std::string& className, uint8_t key);

    // --- the six hooks (their bodies or the defaults) ---
    void InitNewDbClassInfo();
    void InitNewNormalClassInfo();
    void CreateAddedDbClassInstance(const std::string& className, uint8_t& key);
    void CreateAddedNormalClassInstance(const std::string& className, uint8_t& key);
    bool RemoveNewDbClassInstanceByKey(const std::string& className, uint8_t key);
    bool RemoveNewNormalClassInstanceByKey(const std::string& className, uint8_t key);

private:
    CanAddPachuManager() = default;
    // Clears the class table, then runs the Db and the normal registration hooks.
    void InitNewClassInfo();

    std::map<std::string, std::unique_ptr<CanAddPachuClassInfo>, std::less<>> mClasses;
    Pachu_Extender_Parameters mParameters;
};

} // namespace Pachu::Extender
