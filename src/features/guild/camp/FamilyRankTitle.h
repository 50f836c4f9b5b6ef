// A camp title's row, icon and reward items, as the own panel and the list rows show them.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"
#include "world/UnitEnums.h"

namespace plaf {
class Sprite;
}
class FamilyRankType;

namespace camp {

// The title's row; null for an id without one (title 0 among them).
const FamilyRankType* TitleRow(uint32_t titleId);
// The camp's icon of the title (element 0 Doprian, 1 Barnett; none for another camp), then
// the sprite's size follows its picture.
void SetTitleIcon(plaf::Sprite* icon, const FamilyRankType* row, CharCampType camp);
// One reward record per position; records that cannot be made are skipped.
void FillAwards(const FamilyRankType* row, CodeShare::UIItemDataList& list);

} // namespace camp
