// One held or displayed item.
//
// Stand-in: the items issue builds the item itself; so far only the quality colours that
// the gain prompts put in their mark-up.
#pragma once

#include <cstdint>
#include <string>

class Item {
public:
    // The colour code of a quality (six hexadecimal digits), for "[" + colour + "]" mark-up.
    static std::string GetItemQualityColorStr(uint32_t quality);
};
