/*
 * Draws one level band into its cell on each reset, comparing the hero's current level with the
 * band's limits. The result sets the label colour and the select sprite, while the cost is looked
 * up separately by the cell's index. A cell without band data leaves its widgets as they were.
 */
#include "features/activities/views/RedFortressGroupItemSlot.h"

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/DemonSquareGroupData.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kRedFortressCostBase = 3001;
constexpr uint32_t kCurrencyItemLimit = 23;  // item ids below this are currencies
constexpr plaf::UiColor kBandGrey{0.5f, 0.5f, 0.5f, 1};
constexpr plaf::UiColor kBandWhite{1, 1, 1, 1};

// The amount of the first currency of the band's cost row; none without a row.
std::string EntryCost(int32_t index) {
    // Index 2 reads row 3003. The first item id below 23 wins; a row without one, or without an
    // amount at that position, gives "0", but a missing row gives an empty text.
    const activity_consume* row = DBMgr::Instance().tblActivityConsume->GetEntry(kRedFortressCostBase + static_cast<uint32_t>(index));
    if (!row) return {};
    for (size_t i = 0; i < row->itemIds.size(); ++i)
        if (row->itemIds[i] < kCurrencyItemLimit) return std::to_string(i < row->itemNums.size() ? row->itemNums[i] : 0);
    return "0";
}

} // namespace

void RedFortressGroupItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto band = GetItemData<DemonSquareGroupData>();
    if (!band) return;
    plaf::SetText(idLbl, std::to_string(nIndex + 1));
    const int64_t level = Hero::Instance().Level();
    const int64_t low = band->lowLv;
    const int64_t high = band->hightLv;
    bool inBand;
    // An upper limit of -1 means open-ended. Otherwise both ends belong to the band: 50 to 79
    // includes levels 50 and 79.
    if (high == -1) {
        inBand = level >= low;
        plaf::SetText(lvLimitLbl, std::to_string(low));
    } else {
        inBand = low <= level && level <= high;
        plaf::SetText(lvLimitLbl, high < low ? std::to_string(low) : StringBuilderManager::Format("{0}-{1}", low, high));
    }
    for (const plaf::Ref<plaf::Label>* label : {&idLbl, &lvLimitLbl, &needMoneyLbl})
        if (plaf::Label* l = label->Get()) l->color = inBand ? kBandWhite : kBandGrey;
    if (plaf::Sprite* select = selectSpr.Get(); select && select->GetGameObject()->ActiveSelf() != inBand)
        select->GetGameObject()->SetActive(inBand);
    // The global value is the number of bands with a price: at 6, indices 0 to 5 show a cost and
    // later ones stay blank.
    const bool priced = nIndex + 1 <= static_cast<int64_t>(DataManager::GetGlobalValueValue(global_value_Id::RedFortressOrdinaryCareer));
    plaf::SetText(needMoneyLbl, priced ? EntryCost(nIndex) : std::string());
}
