#include "hotfix/PachuValue.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"

namespace Pachu::Extender {

std::string HeldTypeName(const std::any& value) { return value.has_value() ? plaf::TypeName(value.type()) : "null"; }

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
    throw PachuTypeError("wrong value type: " + HeldTypeName(value) + " where " + plaf::TypeName(wanted) + " is wanted");
}

} // namespace detail

} // namespace Pachu::Extender
