#include "hotfix/PachuValue.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Pachu::Extender {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

std::string HeldTypeName(const std::any& value) { return value.has_value() ? TypeName(value.type()) : "null"; }

namespace detail {

plaf::Object* HeldObject(const std::any& value, bool& isReference) {
    isReference = true;
    if (const auto* object = std::any_cast<plaf::Ref<plaf::Object>>(&value)) return object->Get();
    if (const auto* go = std::any_cast<plaf::Ref<plaf::GameObject>>(&value)) return go->Get();
    if (const auto* component = std::any_cast<plaf::Ref<plaf::Component>>(&value)) return component->Get();
    isReference = false;
    return nullptr;
}

void ThrowTypeError(const std::any& value, const std::type_info& wanted) {
    throw PachuTypeError("wrong value type: " + HeldTypeName(value) + " where " + TypeName(wanted) + " is wanted");
}

} // namespace detail

} // namespace Pachu::Extender
