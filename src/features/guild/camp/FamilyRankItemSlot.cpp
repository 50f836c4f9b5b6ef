/*
 * Fills one row of the ranking list from its FamilyRankData. OnReset turns the record's bound into
 * a title id, loads that title's row, and lets the icon and reward methods work from it before it
 * sets the rank and player texts. Which text applies depends on the record and on the row's
 * position, so the slot relies on the list beginning with the listed places.
 */
#include "features/guild/camp/FamilyRankItemSlot.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/guild/camp/FamilyRankTitle.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace {
constexpr uint32_t kRankText = 12714, kRankIntervalText = 12715, kPlayersText = 12719, kScoreIntervalText = 12720;

std::string RankText(uint32_t id, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgs(DataManager::GetText4UI(id), args);
}
} // namespace

void FamilyRankItemSlot::Awake() {
    CodeShare::UIItemSlot::Awake();
    intervals.GetRankInterval();
}

int32_t FamilyRankItemSlot::GetIntervalIdx() const {
    return data ? static_cast<int32_t>(intervals.RowTitleIndex(data->mark, data->intervalUp)) : 0;
}

// Needs data to be set; OnReset returns early without it.
void FamilyRankItemSlot::GetIconInfo() { camp::SetTitleIcon(titleIcon.Get(), rankData, data->campType); }

void FamilyRankItemSlot::GetAwardData() {
    itemList.clear();
    camp::FillAwards(rankData, itemList);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void FamilyRankItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<FamilyRankData>();
    if (!data) return;
    const uint32_t p = nIndex < 0 ? 0 : static_cast<uint32_t>(nIndex);
    intervalIdx = GetIntervalIdx();
    // The index counts from 0 and title ids from 1: a row with upper bound 10 among 1, 3, 10, 50
    // has index 2 and title 3.
    const uint32_t title = static_cast<uint32_t>(intervalIdx) + 1;
    // Must precede GetIconInfo and GetAwardData, which read rankData.
    rankData = camp::TitleRow(title);
    plaf::SetText(titleLbl, DataManager::GetFamilyRankTitleName(title));
    GetIconInfo();
    GetAwardData();
    // Stands for single places; the interval cases below replace it.
    plaf::SetText(rankLbl, RankText(kRankText, {p + 1}));
    if (const auto& player = data->BaseData()) {
        plaf::SetText(playerName, player->name);
    } else if (p < intervals.listedRanks) {
        // A listed place that nobody holds keeps its number with an empty name.
        plaf::SetText(playerName, std::string());
    } else if (data->mark == FamilyRankData::kRankMark) {
        plaf::SetText(rankLbl, RankText(kRankIntervalText, {data->intervalLower, data->intervalUp}));
        plaf::SetText(playerName, RankText(kPlayersText, {data->palyerCount}));
    } else {
        plaf::SetText(rankLbl, RankText(kScoreIntervalText, {data->intervalLower, data->intervalUp}));
        plaf::SetText(playerName, std::string());
    }
}

void FamilyRankItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<FamilyRankItemSlot>("FamilyRankItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("rankLbl", &FamilyRankItemSlot::rankLbl)
        .Field("titleIcon", &FamilyRankItemSlot::titleIcon)
        .Field("titleLbl", &FamilyRankItemSlot::titleLbl)
        .Field("itemGrid", &FamilyRankItemSlot::itemGrid)
        .Field("playerName", &FamilyRankItemSlot::playerName);
}
