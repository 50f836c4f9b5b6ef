/*
 * Resolves an event key and a packed reward index into a list of item records and hands that list
 * to the grid. SetupArg stores the key and starts the lookup, GetRewardData finds the event and
 * its reward entry by type, and GetItemData builds the records. A lookup that fails at any step
 * ends in an empty grid.
 */
#include "features/activities/hosting/zov_RewardShowView.h"

#include <any>
#include <span>

#include "control/GameState.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/OperatingRows.h"
#include "features/commerce/operating/OperatingData.h"
#include "features/items/Item.h"
#include "platform/ComponentFactory.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace {

// Entry `index` of the parameter record's reward list, or null (no record of that type, or
// no such entry).
template <class Params> const typename Params::RewardData* EntryOf(const OperatingData& data, uint32_t index) {
    // The cast gives null when the record is of another type, so a mismatch ends like a missing
    // entry. The pointer returned points into the event's own list, so the event must outlive its
    // use.
    const auto* params = dynamic_cast<const Params*>(data.m_actvtParams.get());
    return params && index < params->rewardDataList.size() ? &params->rewardDataList[index] : nullptr;
}

} // namespace

void zov_RewardShowView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // The pointer form of any_cast gives null instead of throwing, and it matches only an exact
    // uint64_t. Any other argument type leaves the key at 0.
    const auto* key = p ? std::any_cast<uint64_t>(&p->mArg0) : nullptr;
    actUniqueKey = key ? *key : 0;
    GetRewardData();
}

void zov_RewardShowView::GetRewardData() {
    const GameState& state = GameState::Instance();
    // An index of 0x00020003 means choice 2 of entry 3.
    selectIndex = state.m_OperatingGetRewardIndex >> 16;
    rewardIndex = state.m_OperatingGetRewardIndex & 0xFFFFu;
    auto it = state.m_OperatingActivityDic.find(actUniqueKey);
    _data = it != state.m_OperatingActivityDic.end() ? it->second : nullptr;
    itemList.clear();
    if (!_data) {
        GetItemData({}, true);
        return;
    }
    using T = OperatingActivityType;
    // A found entry returns straight from its case; a break means it was not found and leads to
    // the empty list at the end. Exchange and ranking entries pass true, so the choice index plays
    // no part for them.
    switch (_data->Type()) {
    case T::RebateCharge:
        if (const auto* e = EntryOf<OperatingRebateCharge>(*_data, rewardIndex)) return GetItemData(e->rewardItems, e->isAll);
        break;
    case T::RebateCost:
        if (const auto* e = EntryOf<OperatingRebateCost>(*_data, rewardIndex)) return GetItemData(e->rewardItems, e->isAll);
        break;
    case T::ExchangeItem:
        if (const auto* e = EntryOf<OperatingExchangeItem>(*_data, rewardIndex)) return GetItemData(e->rewardItems, true);
        break;
    case T::FinishCondition:
        if (const auto* e = EntryOf<OperatingFinishCondition>(*_data, rewardIndex)) return GetItemData(e->rewardItems, e->isAll);
        break;
    case T::RankingList:
        if (const auto* e = EntryOf<OperatingRankingList>(*_data, rewardIndex)) return GetItemData(e->rewardItems, true);
        break;
    default:
        break;
    }
    GetItemData({}, true);
}

void zov_RewardShowView::GetItemData(std::span<const FItemInfo> rewardItems, bool isAll) {
    itemList.clear();
    auto add = [this](const FItemInfo& info) {
        if (auto record = Item::CreateGameItemData(info.id, info.num, true, true, 0)) itemList.push_back(record);
    };
    if (isAll) {
        // An entry with three items and a choice of 1 lists all three with isAll and only the
        // second without it. A choice of 3 or more then lists nothing.
        for (const FItemInfo& info : rewardItems) add(info);
    } else if (selectIndex < rewardItems.size()) {
        add(rewardItems[selectIndex]);
    }
    // Reached with an empty list too, so the grid does not keep the items of an earlier reward.
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->DataProvider(&itemList);
}

bool zov_RewardShowView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void zov_RewardShowView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<zov_RewardShowView>("zov_RewardShowView");
    CodeShare::TableFormFields(b);
    b.Field("nGrid", &zov_RewardShowView::nGrid);
}
