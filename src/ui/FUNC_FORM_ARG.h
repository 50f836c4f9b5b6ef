// A tab id of a tabbed window: the key `formid` of a row of table auto_tableformconfig.
// Ids other than the named ones are plain numbers from the table.
#pragma once

#include <cstdint>

namespace CodeShare {

enum class FUNC_FORM_ARG : int32_t {
    FORARG_FRIEND_BEGIN = 2420,
    SHOW_RECENT = 2421,
    SHOW_FRIENDS = 2422,
    SHOW_MAIL = 2423,
    FORARG_FRIEND_END = 2424,
};

} // namespace CodeShare
