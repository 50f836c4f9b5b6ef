/*
 * Builds a name table from FUNC_FORM_ARG_LIST at compile time and finds tab ids in it, so an entry
 * added to the list can be looked up without a change here.
 */
#include "ui/FUNC_FORM_ARG.h"

#include "ui/EnumNames.h"

namespace CodeShare {

namespace {
constexpr EnumName kFuncFormArgNames[] = {
#define FUNC_FORM_ARG_NAME_(name, value) {#name, value},
    FUNC_FORM_ARG_LIST(FUNC_FORM_ARG_NAME_)
#undef FUNC_FORM_ARG_NAME_
};
} // namespace

std::optional<FUNC_FORM_ARG> FuncFormArgByName(std::string_view name) {
    std::optional<int64_t> value = EnumValueByName(kFuncFormArgNames, name);
    if (!value) return std::nullopt;
    return static_cast<FUNC_FORM_ARG>(*value);
}

} // namespace CodeShare
