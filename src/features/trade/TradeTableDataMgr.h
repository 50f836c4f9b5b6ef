// The trade state the trade windows share; for now the player the local player asked to
// trade with (set when the request is sent, the null id otherwise).
#pragma once

#include "app/ObjGUID.h"

class TradeTableDataMgr {
public:
    static TradeTableDataMgr& Instance() {
        static TradeTableDataMgr instance;
        return instance;
    }

    ObjGUID target;
};
