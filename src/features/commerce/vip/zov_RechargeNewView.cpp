/*
 * Lists the recharge offers of the purchase table and shows the hero's VIP progress. OnOpen fills
 * both; afterwards PAY_SUCCESS rebuilds the list and a VIP attribute change refreshes the
 * progress. Each offer becomes a RechargeItemData record, from which a slot draws its cell and
 * starts the order. A record's bonus depends on how often the offer was paid for, so records must
 * be rebuilt once that count changes.
 */
#include "features/commerce/vip/zov_RechargeNewView.h"

#include <memory>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/TextFields.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/LevelRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/vip/OrderFlow.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/vip/VipProgress.h"
#include "features/commerce/vip/VipWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/DecimalParse.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kTextVipLevel = 8072;  // OperateActivity_Text73
constexpr uint32_t kTextTopLevel = 8055;  // OperateActivity_Text56
constexpr uint32_t kTextPrice = 8009;     // OperateActivity_Text10
} // namespace

void zov_RechargeNewView::Awake() {
    Form::Awake();
    m_bReceiveHeroAttrChange = true;
}

// Offer 12 looks up key 1200 before its first purchase and 1202 after two. Null means there is no
// special bonus row for that count. Without a VIP manager the count is 0.
const Purchase* zov_RechargeNewView::GetExtraData(uint32_t purchaseId) {
    uint32_t bought = 0;
    if (const auto& vip = Hero::Instance().m_VipManager) {
        auto it = vip->m_PayCounts.find(purchaseId);
        if (it != vip->m_PayCounts.end()) bought = it->second;
    }
    // Widened before multiplying, because an id of 50,000,000 times 100 would not fit in 32 bits.
    return DBMgr::Instance().tblPurchase->GetEntry(static_cast<uint64_t>(purchaseId) * 100 + bought);
}

std::shared_ptr<RechargeItemData> zov_RechargeNewView::MakeRecord(const Purchase& row) {
    auto record = std::make_shared<RechargeItemData>();
    const std::vector<std::string_view> fields = SplitText(row.showInClient, ',');
    record->iconName = std::string(fields[0]);
    // The base amount is the second field of showInClient, or 0 if it is absent or not a number.
    record->money = fields.size() > 1 ? CodeShare::ParseDecimal<uint32_t>(TrimText(fields[1])).value_or(0) : 0;
    record->id = row.ID;
    record->price = row.buyPrice;
    record->itemType = row.buyType;
    const Purchase* extra = GetExtraData(row.ID);
    const uint64_t own = row.getMoney.empty() ? 0 : row.getMoney[0].value;
    // A bonus needs a getMoney entry on the offer itself, plus either an extra row or an amount
    // above the base. With base 60, own amount 66 and no extra row the bonus is 6; with own amount
    // 60 there is none.
    record->hasGive = !row.getMoney.empty() && (extra || own > record->money);
    record->superValue = extra != nullptr;
    // The extra row takes precedence: with base 60 and an extra row granting 120, extraValue is 60
    // whatever the offer's own amount.
    if (extra && !extra->getMoney.empty()) record->extraValue = extra->getMoney[0].value - record->money;
    else if (record->hasGive) record->extraValue = own - record->money;
    return record;
}

void zov_RechargeNewView::OnOpen() {
    Form::OnOpen();
    BuildList();
    GetVipInfo();
    if (plaf::Sprite* sprite = privilegeSpr.Get()) sprite->MakePixelPerfect();
}

void zov_RechargeNewView::BuildList() {
    itemList.clear();
    // The rows GetExtraData finds are in this same table, so the filter also decides whether they
    // appear as offers.
    for (const auto& [key, row] : DBMgr::Instance().tblPurchase->GetHashTable())
        if (row.buyType == 1 && row.platformID == 1) itemList.push_back(MakeRecord(row));
    if (CodeShare::UIItemGrid* grid = m_ShopDataGrid.Get()) grid->DataProvider(&itemList);
}

void zov_RechargeNewView::GetVipInfo() {
    const VipProgress p = VipProgress::OfHero();
    // Set before the row check, so the level text is updated even when its row is missing.
    plaf::SetText(m_vipLv, DataManager::GetText4UI(kTextVipLevel, {p.level}));
    if (!p.row) return;  // a missing level row: the progress stays as it was
    if (plaf::Slider* slider = m_VipExpSlider.Get()) slider->SetValue(p.Fraction());
    // At the top level a fixed text replaces the total and needed experience.
    plaf::SetText(m_RechargeNum, p.AtTop() ? DataManager::GetText4UI(kTextTopLevel)
                                           : StringBuilderManager::Format("vipExp : {0} / {1}", p.total, p.NeededExp()));
}

void zov_RechargeNewView::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    // A closed form skips the rebuild, since OnOpen builds the list anyway.
    if (args.Type == MPETypes::PAY_SUCCESS && !IsClosed()) BuildList();
}

void zov_RechargeNewView::myOnAttrDataChanged(uint32_t attrId) {
    // Other attributes are ignored. The level is copied before the redraw so that the redraw does
    // not run ahead of it.
    if (!VipProgress::IsVipAttr(attrId)) return;
    VipProgress::CopyLevel();
    GetVipInfo();
}

void zov_RechargeNewView::OnClickOpenVipView() { VipWindows::OpenVipWindow(); }

bool zov_RechargeNewView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenVipView") OnClickOpenVipView();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void zov_RechargeNewItemSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<RechargeItemData>();
    // A slot without a record keeps its current texts.
    if (!data) return;
    plaf::SetText(lblMoney, std::to_string(data->money));
    // Whole-number division: a price of 600 shows as 6, and so does 650.
    plaf::SetText(lblPrice, DataManager::GetText4UI(kTextPrice, {data->price / 100}));
    plaf::SetActive(giveObj, data->hasGive);
    // Written only when there is a bonus; otherwise the old text stays while giveObj is hidden.
    if (data->hasGive) plaf::SetText(giveMoney, std::to_string(data->extraValue));
    plaf::SetActive(mark, data->superValue);
}

void zov_RechargeNewItemSlot::OnClickToRecharge() {
    // Orders the listed offer's own id, even if the bonus shown came from an extra row.
    if (const auto data = GetItemData<RechargeItemData>()) OrderFlow::Buy(data->id);
}

bool zov_RechargeNewItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickToRecharge") {
        OnClickToRecharge();
        return true;
    }
    // Other messages go on to the base slot instead of being refused here.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
