// What the face-to-face trade remembers between its windows: the player the hero last asked
// to trade (set when the request goes out and confirmed by its reply; the null id at first).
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
