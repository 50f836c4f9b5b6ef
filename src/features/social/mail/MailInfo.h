// What a written mail carries: subject, body, the recipients by id or by name, and items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ObjGUID.h"

class MailInfo {
public:
    struct ItemInfo {
        uint32_t id = 0;
        uint32_t num = 0;
    };

    std::string mailSubject;
    std::string mailBody;
    std::string playerName;
    std::vector<ItemInfo> itemInfos;
    std::vector<ObjGUID> playerGuids;
};
