/*
 * Keeps the newest panel and boss reachable through plain pointers. A destructor clears its
 * pointer only while that still names the dying object, so a newer one stays registered.
 */
#include "features/activities/WolfSoulBattleView.h"

namespace {
WolfSoulBattleView* gInstance = nullptr;
WolfSoulBossInfo* gBoss = nullptr;
} // namespace

WolfSoulBossInfo::WolfSoulBossInfo() { gBoss = this; }

WolfSoulBossInfo::~WolfSoulBossInfo() {
    if (gBoss == this) gBoss = nullptr;
}

WolfSoulBossInfo* WolfSoulBossInfo::instance() { return gBoss; }

WolfSoulBattleView::WolfSoulBattleView() { gInstance = this; }

WolfSoulBattleView::~WolfSoulBattleView() {
    if (gInstance == this) gInstance = nullptr;
}

WolfSoulBattleView* WolfSoulBattleView::Instance() { return gInstance; }
