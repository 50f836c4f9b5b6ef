/*
 * Draws an activity view in two steps and runs the reward tier rows inside it. SetupArg binds the
 * view to a key and fills the header from the list data; OnOpen then requests the detail, and the
 * description and rows can be drawn once it has arrived. Tier records carry their own key, index
 * and state, so a row can be sorted, shown and claimed without going back to the view. A row's
 * reset fills its list of shown entries, which a later claim hands on, so the reset has to run
 * before the click.
 */
#include "features/commerce/operating/OperatingEventView.h"

#include <algorithm>
#include <charconv>

#include "app/DateTime.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr size_t kBannerParam = 5;
constexpr uint32_t kPlayPeriodText = 8052;                                  // OperateActivity_Text53
constexpr uint32_t kLevelReqText = 8025, kVipReqText = 8026, kBothReqText = 8027;
constexpr uint32_t kTenThousandsText = 5402;                                // Wulin_Leader_Score
constexpr const char* kChooseOneWindow = "zov_ChooseOneItemView";

std::string LocalDate(int64_t unixSeconds) {
    const DateTime local = PlafHelper::ConvertIntDatetime(unixSeconds);
    return StringBuilderManager::Format("{0}.{1}.{2}", local.Year(), local.Month(), local.Day());
}

// The enum runs None, Available, Received, so its numbers cannot serve as the sort key; this puts
// claimable rows first and claimed ones last.
int32_t StateRank(OpratingRewardState state) {
    switch (state) {
    case OpratingRewardState::Available: return 0;
    case OpratingRewardState::None: return 1;
    default: return 2;
    }
}

} // namespace

// --- OperatingEventView ---

void OperatingEventView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // For a key that is not listed, uniqueKey is still stored but strParams stays as it was and
    // the header is not drawn.
    if (!OperatingView::OpenActivity(p, uniqueKey, strParams)) return;
    InitViewData();
}

void OperatingEventView::InitViewData() {
    const OperatingData* activity = OperatingState::Find(uniqueKey);
    if (!activity) return;
    const OperatingActivity& proto = activity->Proto();
    // strParams must already be filled here; a missing banner field reads as an empty name, which
    // LoadPicture ignores.
    OperatingView::LoadPicture(banneTex, OperatingView::ParamAt(strParams, kBannerParam));
    plaf::SetText(actTime, DataManager::GetText4UI(kPlayPeriodText, {PlayPeriod(proto.nPlayStartTime, proto.nPlayEndTime)}));
    plaf::SetText(limitLbl, RequirementText(proto.nPlayReqLevel, proto.nPlayReqVipLevel));
}

void OperatingEventView::OnOpen() {
    TableForm::OnOpen();
    // The list record has no description, tiers or join data, so the rows depend on the answer to
    // this request. It needs the key that SetupArg stored.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(uniqueKey);
}

bool OperatingEventView::GetAcivityData() {
    // The shared pointer keeps the record alive for this view even if the dictionary drops it
    // later. A key that is gone also clears the member, so callers must stop on false.
    operatingData = OperatingState::Shared(uniqueKey);
    if (!operatingData) return false;
    plaf::SetText(actDes, operatingData->Proto().strDesc);
    return true;
}

void OperatingEventView::OnClickClose() {
    // Hands the parent table its main view as the next one; without a parent the click does
    // nothing.
    if (TableForm* parent = GetParentTable()) parent->SetNextTable(zov_WonderfulActivitieForm::kMainView, false, false);
}

bool OperatingEventView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

uint64_t OperatingEventView::ParamNumber(size_t i) const {
    const std::string field = OperatingView::ParamAt(strParams, i);
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be used up: "99" gives 99, while "12a", an empty field, "-1" and a
    // number too large for 64 bits all give 0.
    return ec == std::errc() && end == field.data() + field.size() ? value : 0;
}

std::string OperatingEventView::AmountText(uint64_t amount) {
    if (amount < 10000) return std::to_string(amount);
    // The whole ten-thousands, not the fraction: 25000 shows "2.0".
    const std::string tens = StringBuilderManager::FormatValue(FormatArg(static_cast<double>(amount / 10000)), "f1");
    return DataManager::GetText4UI(kTenThousandsText, {tens});
}

std::string OperatingEventView::PlayPeriod(int64_t start, int64_t end) { return LocalDate(start) + "-" + LocalDate(end); }

std::string OperatingEventView::RequirementText(uint32_t level, uint32_t vipLevel) {
    if (level == 0 && vipLevel == 0) return {};
    if (vipLevel == 0) return DataManager::GetText4UI(kLevelReqText, {FormatArg(level)});
    if (level == 0) return DataManager::GetText4UI(kVipReqText, {FormatArg(vipLevel)});
    // The combined text takes the VIP level first and the level second, the reverse of this
    // method's parameters.
    return DataManager::GetText4UI(kBothReqText, {vipLevel, level});
}

void OperatingEventView::ShowRows(bool sort) {
    // The sort reorders itemList itself, so afterwards a row's position is not its tier index;
    // rewardIndex still holds that for the claim.
    if (sort) OperatingTiers::Sort(itemList);
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->DataProvider(&itemList);
}

// --- the tier rows ---

namespace OperatingTiers {

// Requirement and total are both cut to whole units before they are compared. With a requirement
// of 600 (6 units), a total of 650 also becomes 6 and the tier is Available, while 599 becomes 5
// and it stays None.
std::shared_ptr<RebateChargeData> ChargeTier(const OperatingData& activity, uint64_t key, size_t index,
                                             const OperatingRebateCharge::RewardData& tier) {
    auto row = std::make_shared<RebateChargeData>();
    row->uniqueKey = key;
    row->rewardIndex = static_cast<uint32_t>(index);
    row->isAll = tier.isAll;
    row->rewardItems = tier.rewardItems.ToVector();
    row->rmbReq = tier.rmbReq / 100;
    row->payMoney = activity.isJoin ? activity.SaveDataAt(0) / 100 : 0;
    // The claimed bit is tested before the amount, because a claimed tier still meets its
    // requirement and would otherwise be offered again. A player who has not joined keeps the
    // default None.
    if (activity.isJoin && activity.SaveDataBit(1, static_cast<uint32_t>(index % 64)))
        row->state = OpratingRewardState::Received;
    else if (activity.isJoin && row->payMoney >= static_cast<int64_t>(row->rmbReq))
        row->state = OpratingRewardState::Available;
    return row;
}

int32_t SortList(const CodeShare::UIItemData& a, const CodeShare::UIItemData& b) {
    const auto* ta = dynamic_cast<const OperatingTierData*>(&a);
    const auto* tb = dynamic_cast<const OperatingTierData*>(&b);
    // A row that is not a tier record ranks like None, between the claimable and the claimed rows.
    const int32_t ra = ta ? StateRank(ta->state) : 1, rb = tb ? StateRank(tb->state) : 1;
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

void Sort(CodeShare::UIItemDataList& rows) {
    // Stability keeps the tier order within a state: tiers 0 to 3 with None, Received, Available,
    // None come out as 2, 0, 3, 1.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a && b && SortList(*a, *b) < 0;
    });
}

void ShowRewards(const OperatingTierData& tier, const RewardGrids& grids, CodeShare::UIItemDataList& shown,
                 CodeShare::UIItemDataList& marks) {
    // Cells are reused for other tiers, so both layouts are switched each time and not just the
    // one to be shown.
    if (CodeShare::UIItemGrid* grid = grids.allGrid.Get()) grid->GetGameObject()->SetActive(tier.isAll);
    plaf::SetActive(grids.tempObj, !tier.isAll);
    if (tier.isAll) {
        OperatingView::ShowItems(tier.rewardItems, shown, grids.allGrid);
        return;
    }
    OperatingView::ShowItems(tier.rewardItems, shown, grids.oneGrid);
    marks.clear();
    // One separator fewer than the choices: three shown entries give two. The count comes from
    // shown and not from the tier, since ShowItems can drop entries, and starting at 1 gives none
    // for an empty list.
    for (size_t i = 1; i < shown.size(); ++i) marks.push_back(std::make_shared<CodeShare::UIItemData>());
    if (CodeShare::UIItemGrid* grid = grids.markGrid.Get()) grid->DataProvider(&marks);
}

void Claim(const OperatingTierData& tier, const CodeShare::UIItemDataList& shown) {
    if (tier.isAll) {
        OperatingView::ClaimEntry(tier.uniqueKey, tier.rewardIndex, tier.rewardItems.size());
        return;
    }
    // Nothing is sent to the server here; the window gets what it needs to make the choice. A
    // std::any is read back by its exact type, so the index must stay int32_t for the reader, and
    // the list is copied into the argument.
    CodeShare::PushMainForm(kChooseOneWindow,
                            std::make_shared<CodeShare::FormParamter>(std::any(tier.uniqueKey),
                                                                      std::any(static_cast<int32_t>(tier.rewardIndex)),
                                                                      std::any(shown)));
}

} // namespace OperatingTiers

void OperatingTierSlot::OnReset() {
    UIItemSlot::OnReset();
    auto tier = Tier();
    if (!tier) return;
    // The button, the claimed mark and the progress text exclude each other: one state turns on
    // exactly one of them.
    plaf::SetActive(getBtn, tier->state == OpratingRewardState::Available);
    plaf::SetActive(got, tier->state == OpratingRewardState::Received);
    if (plaf::Label* progress = progressLbl.Get()) progress->GetGameObject()->SetActive(tier->state == OpratingRewardState::None);
    // Left to the derived cell, which knows its own kind of tier; it runs after the base reset,
    // when Tier() already gives the new row.
    GetConditionDes();
    GetItemData();
}

void OperatingTierSlot::GetItemData() {
    if (auto tier = Tier()) OperatingTiers::ShowRewards(*tier, {allGrid, oneGrid, markGrid, tempObj}, itemList, markList);
}

void OperatingTierSlot::OnClickGetReward() {
    // itemList is what the last reset showed, so the choose-one window offers the same entries as
    // the row.
    if (auto tier = Tier()) OperatingTiers::Claim(*tier, itemList);
}

bool OperatingTierSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Other messages must go on to the base slot, or its own handling would be lost.
    if (message != "OnClickGetReward") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickGetReward();
    return true;
}
