// FUNC_FORM_ARG: the tab id of a tabbed window, the key `formid` of a row of table
// auto_tableformconfig. Only a few ids have names; the others are plain numbers from the
// table. FUNC_FORM_ARG_LIST is the one list of names and values: it gives the enumeration and
// the name table (FuncFormArgByName).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#define FUNC_FORM_ARG_LIST(X)      \
    X(FORARG_FRIEND_BEGIN, 2420)   \
    X(SHOW_RECENT, 2421)           \
    X(SHOW_FRIENDS, 2422)          \
    X(SHOW_MAIL, 2423)             \
    X(FORARG_FRIEND_END, 2424)

namespace CodeShare {

enum class FUNC_FORM_ARG : int32_t {
#define FUNC_FORM_ARG_ENUMERATOR_(name, value) name = value,
    FUNC_FORM_ARG_LIST(FUNC_FORM_ARG_ENUMERATOR_)
#undef FUNC_FORM_ARG_ENUMERATOR_
};

// A named tab id by its name; none for a text that names none.
std::optional<FUNC_FORM_ARG> FuncFormArgByName(std::string_view name);

} // namespace CodeShare
