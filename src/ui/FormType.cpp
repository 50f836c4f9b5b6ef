/*
 * Turns window kinds into names and back through one table expanded from FORM_TYPE_LIST, so an
 * entry added there reaches both directions.
 */
#include "ui/FormType.h"

#include "ui/EnumNames.h"

namespace CodeShare {

namespace {
constexpr EnumName kFormTypeNames[] = {
#define FORM_TYPE_NAME_(name, value) {#name, value},
    FORM_TYPE_LIST(FORM_TYPE_NAME_)
#undef FORM_TYPE_NAME_
};
} // namespace

std::string FormTypeName(int64_t value) { return EnumNameOf(kFormTypeNames, value); }

std::optional<FormType> FormTypeByName(std::string_view name) {
    std::optional<int64_t> value = EnumValueByName(kFormTypeNames, name);
    // An unknown name gives nullopt, not a default kind.
    if (!value) return std::nullopt;
    return static_cast<FormType>(*value);
}

} // namespace CodeShare
