/*
 * Takes a snapshot of the hero's VIP level and total experience together with the LvSummary row of
 * the next level; the other queries work on that snapshot, so a later change in the hero needs a
 * new OfHero call.
 */
#include "features/commerce/vip/VipProgress.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectProperties.h"
#include "data/rows/LevelRows.h"
#include "features/commerce/vip/VipManager.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kVipExpAttr = 1000 + static_cast<uint32_t>(ObjectProperties::PLAYER64_PROPERTIES::PLAYER64_FIELD_VIP_EXP);
}

VipProgress VipProgress::OfHero() {
    VipProgress p;
    const Hero& hero = Hero::Instance();
    p.level = hero.m_vipLv();
    const uint32_t max = VipManager::MAX_VIP_LEVEL();
    const uint32_t after = static_cast<uint32_t>(p.level) + 1;
    // With a maximum of 10, level 3 gives 4, while level 10 gives 10 rather than 11.
    p.next = max < after ? max : after;
    p.total = hero.m_vipTotleExp();
    p.row = DBMgr::Instance().tblLvSummary->GetEntry(p.next);
    return p;
}

bool VipProgress::IsVipAttr(uint32_t attrId) {
    return attrId == static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_VIP_LEVEL) ||
           attrId == kVipExpAttr;
}

void VipProgress::CopyLevel() {
    Hero& hero = Hero::Instance();
    if (hero.m_VipManager) hero.m_VipManager->m_vipLevel = hero.m_vipLv();
}

uint32_t VipProgress::NeededExp() const { return row ? row->VipExp : 0; }

// The result isn't capped at 1: a total of 150 against a VipExp of 100 gives 1.5.
float VipProgress::Fraction() const {
    if (total == 0 || !row || row->VipExp == 0) return 0;
    return static_cast<float>(total) / static_cast<float>(row->VipExp);
}

bool VipProgress::AtTop() const { return level >= 0 && static_cast<uint32_t>(level) >= VipManager::MAX_VIP_LEVEL(); }
