/*
 * Looks up a title's row and turns it into an icon and reward records; a null row is accepted by
 * both and adds nothing.
 */
#include "features/guild/camp/FamilyRankTitle.h"

#include <limits>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/MartialFamilyRows.h"
#include "features/items/Item.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"

namespace camp {

const FamilyRankType* TitleRow(uint32_t titleId) {
    return DBMgr::Instance().tblFamilyRankType->GetEntry(titleId);
}

void SetTitleIcon(plaf::Sprite* icon, const FamilyRankType* row, CharCampType camp) {
    if (!icon) return;
    const size_t element = camp == CharCampType::Doprian ? 0 : 1;
    // A camp of None would take element 1, so it is excluded here.
    if (row && camp != CharCampType::None && element < row->rankIcon.size())
        DataManager::GetIconPath(row->rankIcon[element], icon, true);
    // Runs also when no icon was chosen.
    icon->MakePixelPerfect();
}

void FillAwards(const FamilyRankType* row, CodeShare::UIItemDataList& list) {
    if (!row) return;
    for (size_t i = 0; i < row->rankAward.size(); ++i) {
        // The two arrays are matched by position; a reward without a count gets 0.
        const uint32_t count = i < row->rankAwardNum.size() ? row->rankAwardNum[i] : 0;
        if (auto item = Item::CreateGameItemData(row->rankAward[i], count, true, true, std::numeric_limits<uint32_t>::max()))
            list.push_back(std::move(item));
    }
}

} // namespace camp
