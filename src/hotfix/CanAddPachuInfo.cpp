#include "hotfix/CanAddPachuInfo.h"

#include "hotfix/CanAddPachuManager.h"
#include "platform/Log.h"

namespace Pachu::Extender {

// --- methods ---

CanAddPachuMethodInfo::CanAddPachuMethodInfo(std::string name, bool callBaseMethod, CallbackMethod method)
    : CanAddPachuInfoBase(std::move(name)), mCallBaseMethod(callBaseMethod), mMethod(std::move(method)) {}

std::any CanAddPachuMethodInfo::Invoke(uint8_t targetKey, const PachuValues& parameters) const {
    CanAddPachuManager::Instance().PushParameters(targetKey, parameters);
    return mMethod ? mMethod() : std::any();
}

// --- fields ---

CanAddPachuFieldInfo::CanAddPachuFieldInfo(std::string name, SetFunc setFunc, GetFunc getFunc)
    : CanAddPachuInfoBase(std::move(name)), mSet(std::move(setFunc)), mGet(std::move(getFunc)) {}

void CanAddPachuFieldInfo::SetFieldValue(uint8_t targetKey, const std::any& value) const {
    try {
        CanAddPachuManager::Instance().PushParameters(targetKey, PachuValues{value});
        if (mSet) mSet();
    } catch (const std::exception& e) {
        LogError(e.what());
    }
}

std::any CanAddPachuFieldInfo::Get(uint8_t targetKey) const {
    CanAddPachuManager::Instance().PushParameters(targetKey, PachuValues{});
    return mGet ? mGet() : std::any();
}

void CanAddPachuFieldInfo::LogError(const char* message) { plaf::Log::Error(message); }

// --- the class ---

void CanAddPachuClassInfo::RegisterMethod(const std::string& methodName, bool callBaseMethod,
                                          CanAddPachuMethodInfo::CallbackMethod method) {
    if (mMethodByName.count(methodName)) {
        plaf::Log::Error("same method key : " + methodName + " from class : " + Name());
        return;
    }
    mMethods.push_back(std::make_unique<CanAddPachuMethodInfo>(methodName, callBaseMethod, std::move(method)));
    mMethodByName[methodName] = mMethods.back().get();
}

void CanAddPachuClassInfo::RegisterField(const std::string& fieldName, CanAddPachuFieldInfo::SetFunc setFunc,
                                         CanAddPachuFieldInfo::GetFunc getFunc) {
    if (mFields.count(fieldName)) {
        plaf::Log::Error("same field key : " + fieldName + " from class : " + Name());
        return;
    }
    mFields[fieldName] = std::make_unique<CanAddPachuFieldInfo>(fieldName, std::move(setFunc), std::move(getFunc));
}

void CanAddPachuClassInfo::ForeachMethods(const std::function<void(const CanAddPachuMethodInfo&)>& cb) const {
    for (const auto& method : mMethods) cb(*method);
}

const CanAddPachuMethodInfo* CanAddPachuClassInfo::GetMethodInfo(std::string_view methodName) const {
    auto it = mMethodByName.find(std::string(methodName));
    return it == mMethodByName.end() ? nullptr : it->second;
}

const CanAddPachuFieldInfo* CanAddPachuClassInfo::GetFieldInfo(std::string_view fieldName) const {
    auto it = mFields.find(std::string(fieldName));
    return it == mFields.end() ? nullptr : it->second.get();
}

const CanAddPachuMethodInfo* CanAddPachuClassInfo::FindMethodOrLog(std::string_view methodName) const {
    const CanAddPachuMethodInfo* method = GetMethodInfo(methodName);
    if (!method) plaf::Log::Error("cant find method : " + std::string(methodName) + " from class : " + Name());
    return method;
}

} // namespace Pachu::Extender
