/*
 * Draws one level band cell and compares the band with the hero's current level on each reset. An
 * empty cell hides its label and sprite; a filled one gets its number, its level range, a colour
 * and the selection mark.
 */
#include "features/activities/views/DemonSquareGroupItemSlot.h"

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/activities/DemonSquareGroupData.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr uint64_t kBandNumberText = 10431;  // "{0}"
constexpr uint64_t kLevelText = 5916;        // "{0}" as a level
constexpr plaf::UiColor kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr plaf::UiColor kWhite{1, 1, 1, 1};

std::string LevelText(int64_t level) { return StringBuilderManager::Format(DataManager::GetTextById(kLevelText), level); }

} // namespace

void DemonSquareGroupItemSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::Label* name = groupName.Get();
    plaf::Sprite* select = selectSpr.Get();
    auto band = GetItemData<DemonSquareGroupData>();
    if (name) name->GetGameObject()->SetActive(band != nullptr);
    if (select) select->GetGameObject()->SetActive(band != nullptr);
    if (!band || !name) return;
    // A high level not above the low one marks a band without an upper end, such as low 400 with
    // high 0. The -1 is written into the shared item data itself, so later readers of that item
    // see it too.
    if (static_cast<int64_t>(band->lowLv) >= static_cast<int64_t>(band->hightLv)) band->hightLv = -1;
    const int64_t level = Hero::Instance().Level();
    const int64_t low = band->lowLv;
    const int64_t high = band->hightLv;
    // The cell index counts from 0 and the shown number from 1.
    const std::string prefix = StringBuilderManager::Format(DataManager::GetTextById(kBandNumberText), nIndex + 1);
    bool inBand;
    std::string suffix;
    if (high == -1) {
        inBand = level >= low;
        suffix = "(" + LevelText(low) + ")";
    } else {
        // Both ends belong to the band: for 50-99 a hero of level 99 is inside and one of level
        // 100 is outside.
        inBand = low <= level && level <= high;
        suffix = "(" + LevelText(low) + "-" + LevelText(high) + ")";
    }
    name->color = inBand ? kWhite : kGrey;
    // Replaces the earlier activation, which only told filled cells from empty ones.
    if (select) select->GetGameObject()->SetActive(inBand);
    name->SetText(prefix + suffix);
}
