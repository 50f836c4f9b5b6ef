#include "features/activities/WolfSoulBattleView.h"

namespace {
WolfSoulBattleView* gInstance = nullptr;
}

WolfSoulBattleView::WolfSoulBattleView() { gInstance = this; }

WolfSoulBattleView::~WolfSoulBattleView() {
    if (gInstance == this) gInstance = nullptr;
}

WolfSoulBattleView* WolfSoulBattleView::Instance() { return gInstance; }
