#include "hotfix/CanAddPachuManager.h"

#include <exception>

#include "platform/Log.h"

namespace Pachu::Extender {

namespace {

constexpr const char* kNoClass = "cant reach here! cant find pachu new class!";

std::unique_ptr<CanAddPachuManager>& Singleton() {
    static std::unique_ptr<CanAddPachuManager> instance;
    return instance;
}

PachuHooks& Hooks() {
    static PachuHooks hooks;
    return hooks;
}

void LogHookError(const char* hook, const char* what) {
    plaf::Log::Error(std::string("added pachu hook ") + hook + ": " + what);
}

// Runs a hook body; an error it raises is logged and `fallback` returned.
template <class R, class F> R AskHookBody(const char* hook, R fallback, F&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        LogHookError(hook, e.what());
    } catch (...) {
        LogHookError(hook, "failed");
    }
    return fallback;
}

template <class F> void RunHookBody(const char* hook, F&& body) {
    AskHookBody(hook, 0, [&] {
        body();
        return 0;
    });
}

} // namespace

void Pachu_Extender_Parameters::LogMissing() { plaf::Log::Error("cant find paramters !"); }

// --- the singleton ---

CanAddPachuManager& CanAddPachuManager::Instance() {
    auto& instance = Singleton();
    if (!instance) {
        // Stored before the hooks run, so that they can reach the registry.
        instance.reset(new CanAddPachuManager());
        instance->InitNewClassInfo();
    }
    return *instance;
}

bool CanAddPachuManager::Exists() { return Singleton() != nullptr; }

void CanAddPachuManager::SetHooks(PachuHooks hooks) { Hooks() = std::move(hooks); }

void CanAddPachuManager::ResetForTests() {
    Singleton().reset();
    Hooks() = PachuHooks{};
}

void CanAddPachuManager::InitNewClassInfo() {
    mClasses.clear();
    InitNewDbClassInfo();
    InitNewNormalClassInfo();
}

// --- the class table ---

CanAddPachuClassInfo* CanAddPachuManager::GetClassInfo(std::string_view className) const {
    auto it = mClasses.find(className);
    return it == mClasses.end() ? nullptr : it->second.get();
}

CanAddPachuClassInfo& CanAddPachuManager::AddClassInfo(const std::string& className) {
    auto [it, added] = mClasses.try_emplace(className, nullptr);
    if (added) it->second = std::make_unique<CanAddPachuClassInfo>(className);
    else plaf::Log::Error("same class key : " + className);
    return *it->second;
}

// --- instances ---

bool CanAddPachuManager::CreateAddedClassInstance(const std::string& className, uint8_t& key) {
    key = kNoInstance;
    CreateAddedDbClassInstance(className, key);
    if (key != kNoInstance) return true;
    CreateAddedNormalClassInstance(className, key);
    if (key != kNoInstance) return true;
    plaf::Log::Error(kNoClass);
    return false;
}

void CanAddPachuManager::RemoveNewClassInstanceByKey(const std::string& className, uint8_t key) {
    if (key == kNoInstance) return;
    bool db = RemoveNewDbClassInstanceByKey(className, key);
    bool normal = RemoveNewNormalClassInstanceByKey(className, key);
    if (!db && !normal) plaf::Log::Error(kNoClass);
}

// --- the hooks ---

// Each body is copied before it runs: a body may set new hooks.

void CanAddPachuManager::InitNewDbClassInfo() {
    if (auto body = Hooks().InitNewDbClassInfo) RunHookBody("InitNewDbClassInfo", [&] { body(*this); });
}

void CanAddPachuManager::InitNewNormalClassInfo() {
    if (auto body = Hooks().InitNewNormalClassInfo) RunHookBody("InitNewNormalClassInfo", [&] { body(*this); });
}

namespace {
uint8_t AskCreate(const char* hook, const std::function<void(const std::string&, uint8_t&)>& body,
                  const std::string& className, uint8_t key) {
    return AskHookBody(hook, CanAddPachuManager::kNoInstance, [&] {
        uint8_t created = key;
        body(className, created);
        return created;
    });
}
} // namespace

void CanAddPachuManager::CreateAddedDbClassInstance(const std::string& className, uint8_t& key) {
    if (auto body = Hooks().CreateAddedDbClassInstance) key = AskCreate("CreateAddedDbClassInstance", body, className, key);
}

void CanAddPachuManager::CreateAddedNormalClassInstance(const std::string& className, uint8_t& key) {
    if (auto body = Hooks().CreateAddedNormalClassInstance)
        key = AskCreate("CreateAddedNormalClassInstance", body, className, key);
}

bool CanAddPachuManager::RemoveNewDbClassInstanceByKey(const std::string& className, uint8_t key) {
    auto body = Hooks().RemoveNewDbClassInstanceByKey;
    return body && AskHookBody("RemoveNewDbClassInstanceByKey", false, [&] { return body(className, key); });
}

bool CanAddPachuManager::RemoveNewNormalClassInstanceByKey(const std::string& className, uint8_t key) {
    auto body = Hooks().RemoveNewNormalClassInstanceByKey;
    return body && AskHookBody("RemoveNewNormalClassInstanceByKey", false, [&] { return body(className, key); });
}

} // namespace Pachu::Extender
