/*
 * Shows the hero's current and next VIP level as number sprites, with a progress bar and the
 * experience still missing. OnReset redraws everything, and a change to a VIP attribute requests
 * that redraw after copying the level.
 */
#include "features/commerce/vip/zov_RechargeView.h"

#include "data/DataManager.h"
#include "data/rows/LevelRows.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/vip/VipProgress.h"
#include "features/commerce/vip/VipWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

void zov_RechargeView::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
}

void zov_RechargeView::OnReset() {
    TableForm::OnReset();
    PrepData();
    PrepVipInfo();
}

void zov_RechargeView::PrepData() {
    mGoods.clear();
    if (CodeShare::UIItemGrid* grid = m_ShopDataGrid.Get()) grid->DataProvider(&mGoods);
}

void zov_RechargeView::PrepVipInfo() {
    const VipProgress p = VipProgress::OfHero();
    // Sprites 0 and 1 take the current level, 2 and 3 the next. A shorter list yields null instead
    // of reading past its end.
    auto sprite = [this](size_t i) { return i < m_VipLvSpr.size() ? m_VipLvSpr[i].Get() : nullptr; };
    const auto& vip = Hero::Instance().m_VipManager;
    const int32_t cached = vip ? vip->m_vipLevel : 0;
    // A negative level is raised to 0 first, as the cast would turn -1 into 4294967295.
    DataManager::SetArtFontByNum(static_cast<uint32_t>(cached < 0 ? 0 : cached), sprite(0), sprite(1));
    DataManager::SetArtFontByNum(p.next, sprite(2), sprite(3));
    if (!p.row) return;  // a missing level row: the progress stays as it was
    if (plaf::ProgressBar* bar = m_VipExpProgress.Get()) bar->SetValue(p.Fraction());
    // Comparing first keeps the unsigned result from wrapping: 300 of 500 leaves 200, and 520 of
    // 500 leaves 0.
    const uint64_t missing = p.total < p.NeededExp() ? p.NeededExp() - p.total : 0;
    plaf::SetText(m_RechargeNum, DataManager::GetText4UI(kMoreText) + std::to_string(missing));
}

void zov_RechargeView::myOnAttrDataChanged(uint32_t attrId) {
    if (!VipProgress::IsVipAttr(attrId)) return;
    VipProgress::CopyLevel();
    Dirty(false);
}

void zov_RechargeView::OnClickOpenVipView() { VipWindows::OpenVipWindow(); }

void zov_RechargeView::OnClickClose() {
    // Close is the fallback for when SafeClose reports false.
    if (!SafeClose()) Close();
}

bool zov_RechargeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenVipView") OnClickOpenVipView();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
