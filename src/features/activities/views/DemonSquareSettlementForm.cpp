/*
 * Builds the result list and the hero's own line from the entries handed over in SetupArg. OnOpen
 * makes one item per entry, asks RewardOf for its reward texts and gives the finished list to the
 * grid, whose slots copy the texts into labels. The rewards depend on the entry's reward rank and
 * on the hero's level band, which GetGroupLvevelData finds.
 */
#include "features/activities/views/DemonSquareSettlementForm.h"

#include <any>
#include <memory>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/views/CareerBands.h"
#include "features/activities/views/InstanceText.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

constexpr uint64_t kSettlementDesc = 10439;
constexpr uint32_t kExpItem = 1;
constexpr uint32_t kMoneyItem = 11;
constexpr uint32_t kAwardBase = 10000;

} // namespace

void DemonSquareSettlementSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<DemonSquareSettlementData>();
    if (!data) return;
    SetText(rankLbl, data->rankLbl);
    SetText(moneyLbl, data->moneyLbl);
    SetText(expLbl, data->expLbl);
    SetText(playerName, data->playerName);
    SetText(rankNum, data->rankNum);
}

void DemonSquareSettlementForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    if (const auto* list = std::any_cast<DemonSquareSettlementList>(&p->mArg0)) playerInfo = *list;
}

uint32_t DemonSquareSettlementForm::GetGroupLvevelData() {
    const auto bands = CareerBands::Of(static_cast<uint32_t>(global_value_Id::DevilSquareCareer),
                                       static_cast<uint32_t>(global_value_Id::DevilSquare));
    const int64_t level = Hero::Instance().Level();
    uint32_t number = 1;
    for (const auto& band : bands ? *bands : std::vector<std::shared_ptr<DemonSquareGroupData>>{}) {
        const int64_t low = band->lowLv;
        const int64_t high = band->hightLv;
        // A band whose high level is not above its low one has no upper end. With bands 50-99,
        // 100-149 and 150 upward, level 120 gives 2 and level 400 gives 3.
        if (low < high ? low <= level && level <= high : level >= low) return number;
        ++number;
    }
    // Reached with a number one past the last band, so level 20 in that example gives 4; with no
    // bands at all the result is 1.
    return number;
}

void DemonSquareSettlementForm::RewardOf(uint32_t rewardRank, std::string& exp, std::string& money) {
    // The limit itself still earns a reward; only ranks beyond it get zeros, without a table
    // lookup.
    if (DataManager::GetGlobalValueValue(global_value_Id::DevilSquareScoreLimit) < rewardRank) {
        exp = "0";
        money = "0";
        return;
    }
    // The key packs band and rank above a fixed base: band 2 with rank 3 gives 10000 + 200 + 3 =
    // 10203. Ranks must stay below 100 or they run into the next band's keys.
    const uint64_t key = uint64_t{rewardRank} + uint64_t{GetGroupLvevelData()} * 100 + kAwardBase;
    const activity_award_special* row = DBMgr::Instance().tblActivityAwardSpecial->GetLowerBoundEntry(key);
    if (!row) return;
    // Item ids and amounts are parallel lists, so the shorter one sets the end. If an item occurs
    // twice, the later amount wins.
    for (size_t i = 0; i < row->AWARD_ITEM.size() && i < row->AWARD_ITEM_num.size(); ++i) {
        if (row->AWARD_ITEM[i] == kExpItem) exp = std::to_string(row->AWARD_ITEM_num[i]);
        if (row->AWARD_ITEM[i] == kMoneyItem) money = std::to_string(row->AWARD_ITEM_num[i]);
    }
}

void DemonSquareSettlementForm::OnOpen() {
    TableForm::OnOpen();
    // The items are rebuilt on each opening; without the clear, a second opening would list the
    // players twice.
    PlayerInfoList.clear();
    const Hero& hero = Hero::Instance();
    SetText(playerName, hero.Name());
    SetText(desLbl, Text(kSettlementDesc));
    // The hero may be absent from the entries; the line then stays blank apart from the name.
    for (plaf::Ref<plaf::Label>* label : {&rankLbl, &moneyLbl, &expLbl, &rankNum}) SetText(*label, "");
    const uint64_t perKill = DataManager::GetGlobalValueValue(global_value_Id::DevilSquareMonsterKill);
    for (size_t i = 0; i < playerInfo.size(); ++i) {
        const auto& [guid, name, value, kills, rewardRank] = playerInfo[i];
        auto data = std::make_shared<DemonSquareSettlementData>();
        data->playerName = name;
        data->rankLbl = std::to_string(perKill * kills);
        // The position follows the order of the received list, while the reward uses the rank
        // carried by the entry, so the two can differ.
        data->rankNum = std::to_string(i + 1);
        RewardOf(rewardRank, data->expLbl, data->moneyLbl);
        PlayerInfoList.push_back(data);
        // Only the entry with the hero's guid goes on to fill the separate line; its item is
        // already in the list by then.
        if (guid != hero.Guid()) continue;
        SetText(playerName, name);
        SetText(rankLbl, data->rankLbl);
        SetText(rankNum, data->rankNum);
        SetText(expLbl, data->expLbl);
        SetText(moneyLbl, data->moneyLbl);
    }
    if (CodeShare::UIItemGrid* grid = playerInfoGrid.Get()) grid->DataProvider(&PlayerInfoList);
}

void DemonSquareSettlementForm::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool DemonSquareSettlementForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
