// What the forwarding classes share: the binding to one instance of a patch-added class,
// and the offer of an operation to the patch method registered under its name.
//
// A forwarder derives from a framework class (a window, a list cell, a plain component)
// and from this. Each overridable operation first offers itself to the patch method of the
// same name: with the method's call-base flag clear the patch replaces the operation; with
// it set the patch runs first and the base operation after it. Unbound, or without a
// method of that name, only the base operation runs. The destroy hook always releases the
// carried instance afterwards.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "hotfix/CanAddPachuManager.h"

namespace plaf { class Component; }

namespace Pachu::Extender {

class CanAddPachu_Base {
public:
    virtual ~CanAddPachu_Base() = default;
    CanAddPachu_Base(const CanAddPachu_Base&) = delete;
    CanAddPachu_Base& operator=(const CanAddPachu_Base&) = delete;

    CanAddPachuClassInfo* ClassInfo() const { return m_classInfo; }
    uint8_t AttachedClassKey() const { return m_attachedClassKey; }
    const std::string& AttachedClassName() const { return m_attachedClassName; }

    // Binds to the class `name` and a new instance of it, then offers "Init" with this
    // forwarder as its argument. False (logged) when the class is not registered or no
    // instance could be created.
    bool InitAddPachu(const std::string& name);
    // Runs the patch method `methodName` for the carried instance, if bound and registered.
    // True when it replaced the operation (its call-base flag is clear).
    bool TryCallMethod(std::string_view methodName, const PachuValues& parameters) const;
    // The same with a typed result, converted before the flag is read (a wrong kind throws);
    // `ret` is T's default when nothing ran.
    template <class T> bool TryCallMethod(T& ret, std::string_view methodName, const PachuValues& parameters) const {
        ret = T{};
        const CanAddPachuMethodInfo* method = m_classInfo ? m_classInfo->GetMethodInfo(methodName) : nullptr;
        if (!method) return false;
        ret = method->CallFunc<T>(m_attachedClassKey, parameters);
        return !method->CallBaseMethod();
    }
    // The carried instance's field; T's default while unbound.
    template <class T> T GetFieldValue(std::string_view fieldName) const {
        return m_classInfo ? m_classInfo->GetFieldValue<T>(m_attachedClassKey, fieldName) : T{};
    }
    // Writes the carried instance's field; nothing while unbound.
    void SetFieldValue(std::string_view fieldName, const std::any& value) const;

    // The one argument list of the operations without arguments.
    static const PachuValues& NoArgs();

protected:
    explicit CanAddPachu_Base(plaf::Component& self) : mSelf(self) {}

    // The destroy hook's end: the carried instance is released (key 255: nothing).
    void ReleaseAttachedInstance() const;
    // Offers the destroy hook (`base`: the base's own destroy, or nothing) and always releases.
    template <class Base> void ForwardDestroy(Base&& base) {
        struct Release {
            const CanAddPachu_Base& self;
            ~Release() { self.ReleaseAttachedInstance(); }
        } release{*this};
        if (!TryCallMethod("OnDestroyed", NoArgs())) base();
    }

    CanAddPachuClassInfo* m_classInfo = nullptr;
    uint8_t m_attachedClassKey = 0;
    std::string m_attachedClassName;

private:
    plaf::Component& mSelf;
};

} // namespace Pachu::Extender
