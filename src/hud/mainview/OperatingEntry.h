// One operating activity as the main view's entries list it: the server's state of the
// activity (its red dot, whether it is complete) and its table row.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class OperatingActivity;

class OperatingEntry : public CodeShare::UIItemData {
public:
    bool hasShortHot = false;  // the entry's red dot
    bool isComplete = false;
    const OperatingActivity* m_pProto = nullptr;
};

// The hero's bars as the head frame shows them.
struct MainViewBars {
    uint64_t hp = 0, maxHp = 0, mp = 0, maxMp = 0;
};
