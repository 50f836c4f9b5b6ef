#include "hotfix/CanAddPachu_Base.h"

#include "platform/Component.h"
#include "platform/Log.h"

namespace Pachu::Extender {

const PachuValues& CanAddPachu_Base::NoArgs() {
    static const PachuValues none;
    return none;
}

bool CanAddPachu_Base::InitAddPachu(const std::string& name) {
    m_attachedClassName = name;
    CanAddPachuManager& registry = CanAddPachuManager::Instance();
    m_classInfo = registry.GetClassInfo(name);
    if (!m_classInfo) {
        plaf::Log::Error("added pachu newClass is null : " + name);
        return false;
    }
    if (!registry.CreateAddedClassInstance(m_attachedClassName, m_attachedClassKey)) {
        plaf::Log::Error("cant create pachu newType Instance : " + name);
        return false;
    }
    TryCallMethod("Init", PachuValues{Box(&mSelf)});
    return true;
}

bool CanAddPachu_Base::TryCallMethod(std::string_view methodName, const PachuValues& parameters) const {
    const CanAddPachuMethodInfo* method = m_classInfo ? m_classInfo->GetMethodInfo(methodName) : nullptr;
    if (!method) return false;
    method->CallFunc(m_attachedClassKey, parameters);
    return !method->CallBaseMethod();
}

void CanAddPachu_Base::SetFieldValue(std::string_view fieldName, const std::any& value) const {
    if (m_classInfo) m_classInfo->SetFieldValue(m_attachedClassKey, fieldName, value);
}

void CanAddPachu_Base::ReleaseAttachedInstance() const {
    CanAddPachuManager::Instance().RemoveNewClassInstanceByKey(m_attachedClassName, m_attachedClassKey);
}

} // namespace Pachu::Extender
