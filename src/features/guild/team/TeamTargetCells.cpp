/*
 * Builds the list of team goals open to the hero and drives the cells that show goals and team
 * choices. GoalCatalogue turns table rows into records ordered by category. The category rows fold
 * a grid of such goals, and the slots beneath take their record in OnReset and draw from it.
 * Clicks go through the overrides here first, which may act, refuse or pass them on to the base
 * class. RegisterCells gives the component factory the names of the classes and their fields.
 */
#include "features/guild/team/TeamTargetCells.h"

#include <algorithm>

#include "app/InstGUID.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/MapRows.h"
#include "data/rows/SocialMailRows.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/TeamViewSupport.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemTable.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"

namespace teamtargets {

// Keeps the goals whose level limit the hero has reached: at level 30 a limit of 30 stays and 31
// is skipped. The level is read once, so a list built before a level-up has to be built again to
// gain new goals.
CodeShare::UIItemDataList GoalCatalogue() {
    const int32_t level = Hero::Instance().GetLevel();
    std::vector<std::shared_ptr<yurk_TeamTargetItemData>> goals;
    for (const auto& [key, row] : DBMgr::Instance().tblTeamTargetFlag->GetHashTable()) {
        (void)key;
        if (static_cast<int64_t>(row.level_limit) > level) continue;
        goals.push_back(std::make_shared<yurk_TeamTargetItemData>(static_cast<int32_t>(row.category), row.id,
                                                                  DataManager::GetTeamTargetName(row.id),
                                                                  DataManager::GetTeamTargetSubTypeName(row.id)));
    }
    // The sort groups goals by category; being stable, it leaves goals of one category in the
    // order the table yielded them.
    std::stable_sort(goals.begin(), goals.end(),
                     [](const auto& a, const auto& b) { return a->m_CategoryOfTable < b->m_CategoryOfTable; });
    return CodeShare::UIItemDataList(goals.begin(), goals.end());
}

} // namespace teamtargets

namespace {
}

// ---- wupa_teamTargetTableItem

void wupa_teamTargetTableItem::Awake() {
    UITableItemGrid::Awake();
    if (CodeShare::UIItemGrid* grid = m_Grid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
    }
    m_bg_height = kBackgroundExtra;
}

void wupa_teamTargetTableItem::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(m_lblName, CategoryName());
    // Category 0 gets no fold hints.
    const bool hints = Category() != 0;
    plaf::SetActive(m_pickUpHint, hints);
    plaf::SetActive(m_dropDownHint, hints);
}

void wupa_teamTargetTableItem::OnClickItem() {
    UITableItemGrid::OnClickItem();
    // The callback receives the first goal of the row, whichever one is selected in the grid; an
    // empty row or an unset callback sends nothing.
    if (!DataProvider().empty() && _OnSelect) _OnSelect(DataProvider().front());
}

void wupa_teamTargetTableItem::RefreshGrids() {
    UITableItemGrid::RefreshGrids();
    // Written after the base refresh so that this height is the one that stays: children 100 high
    // give 152, with any fraction cut off.
    if (plaf::Sprite* bg = m_bg.Get()) bg->height = static_cast<int>(GetHeightOfAllChildren() + kBackgroundExtra);
}

// ---- yurk_TeamTargetTableItem

void yurk_TeamTargetTableItem::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(lblName, CategoryName());
}

// Does not call the base version, so the whole refresh happens here, and in order: the grid is
// shown or hidden and laid out, the background is sized from the children, then the table places
// its rows. Sizing earlier would measure the previous layout.
void yurk_TeamTargetTableItem::RefreshGrids() {
    CodeShare::UIItemGrid* grid = m_Grid.Get();
    if (DataProvider().size() > 1) {
        plaf::SetActive(gbSegment, m_IsFoldActive);
        if (grid) {
            grid->GetGameObject()->SetActive(m_IsFoldActive);
            if (m_IsFoldActive) grid->Reposition();
        }
    } else {
        // With one goal or none the grid stays hidden even when the row is unfolded;
        // GetSelectedData then returns the single goal without asking the grid.
        plaf::SetActive(gbSegment, false);
        if (grid) grid->GetGameObject()->SetActive(false);
    }
    if (plaf::Sprite* bg = m_bg.Get()) bg->height = static_cast<int>(GetHeightOfAllChildren() + m_bg_height);
    if (CodeShare::UIItemTable* table = m_table.Get()) table->Reposition();
    plaf::SetActive(m_ActiveObjs, m_IsFoldActive);
    plaf::SetActive(m_InActiveObjs, !m_IsFoldActive);
}

void yurk_TeamTargetTableItem::OnClickItem() {
    // An unfolded row swallows the click, so clicking it again does not reach the base handler.
    if (!m_IsFoldActive) UITableItemGrid::OnClickItem();
}

// ---- yurk_TeamTargetCategoryItemSlot

void yurk_TeamTargetCategoryItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<yurk_TeamTargetItemData>();
    // Without a record of this type the label keeps its earlier text.
    if (mItemData) plaf::SetText(lblName, mItemData->targetName);
}

void yurk_TeamTargetCategoryItemSlot::OnClickGotoPos() {
    if (!mItemData) return;
    const MapInfo* map = DBMgr::Instance().tblMapInfo->GetEntry(mItemData->nId);
    if (!map) return;
    const InstGUID instance = InstGUID::MakeInstGuid(map->type, map->Id, 0xFFFFFFFFu);
    RunHook(HeroControllerPort::Get().RunMoveToPosition, instance,
            plaf::Vector3{map->pop_pos_x, map->pop_pos_y, map->pop_pos_z}, 0.0f, std::function<void()>());
}

bool yurk_TeamTargetCategoryItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // The message counts as handled even when no record or map row was found and the hero stays
    // put.
    if (message == "OnClickGotoPos") OnClickGotoPos();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// ---- the choice cells

void wupa_teamGoalItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_TeamGoalItemData>();
    if (!m_Item) return;
    plaf::SetText(m_lblName, m_Item->name);
    // The record only seeds the toggle. Later changes are not written back here, so IsChecked asks
    // the toggle and answers false when there is none.
    if (plaf::Toggle* toggle = m_toggle.Get()) toggle->SetValue(m_Item->check);
}

bool wupa_teamGoalItemSlot::IsChecked() const {
    const plaf::Toggle* toggle = m_toggle.Get();
    return toggle && toggle->Value();
}

void wupa_teamLevelLimitItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_TeamLevelLimitItemData>();
    if (m_Item) plaf::SetText(m_lblName, DataManager::GetLevelRealmStringByLevel(m_Item->level, 0, false));
}

void wupa_teamListFlagItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_teamListFlagItemData>();
    if (m_Item) plaf::SetText(m_lblName, DataManager::GetTeamTargetStringById(m_Item->flag));
}

bool wupa_teamListFlagItemSlot::IsChecked() const {
    const plaf::Toggle* toggle = m_tgCheck.Get();
    return toggle && toggle->Value();
}

void wupa_teamListFlagItemSlot::OnClickItem() {
    const auto& match = Hero::Instance().m_teamAutoMatchInfo;
    // A missing match record counts as auto-match off, and the click goes through.
    if (match && match->memberAutoMatch) {
        teamview::PromptText(16053);
        return;
    }
    UIItemSlot::OnClickItem();
}

void wupa_teamListFlagItemSlot::OnSelected() {
    // Ticked before the base handler runs, so code called from there already finds IsChecked true.
    if (plaf::Toggle* toggle = m_tgCheck.Get()) toggle->SetValue(true);
    UIItemSlot::OnSelected();
}

namespace teamtargets {

// The strings are independent of the C++ identifiers: renaming a member leaves its registered name
// unchanged. Each block first adds the inherited fields with the helper that fits its base class,
// grid row or item slot. Record pointers are not registered, since OnReset fills them.
void RegisterCells(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<wupa_teamTargetTableItem>("wupa_teamTargetTableItem");
        CodeShare::TableItemGridFields(b);
        b.Field("m_lblName", &wupa_teamTargetTableItem::m_lblName)
            .Field("m_pickUpHint", &wupa_teamTargetTableItem::m_pickUpHint)
            .Field("m_dropDownHint", &wupa_teamTargetTableItem::m_dropDownHint);
    }
    {
        auto b = f.Register<yurk_TeamTargetTableItem>("yurk_TeamTargetTableItem");
        CodeShare::TableItemGridFields(b);
        b.Field("lblName", &yurk_TeamTargetTableItem::lblName).Field("gbSegment", &yurk_TeamTargetTableItem::gbSegment);
    }
    {
        auto b = f.Register<yurk_TeamTargetCategoryItemSlot>("yurk_TeamTargetCategoryItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblName", &yurk_TeamTargetCategoryItemSlot::lblName);
    }
    {
        auto b = f.Register<wupa_teamGoalItemSlot>("wupa_teamGoalItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &wupa_teamGoalItemSlot::m_lblName).Field("m_toggle", &wupa_teamGoalItemSlot::m_toggle);
    }
    {
        auto b = f.Register<wupa_teamLevelLimitItemSlot>("wupa_teamLevelLimitItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &wupa_teamLevelLimitItemSlot::m_lblName);
    }
    {
        auto b = f.Register<wupa_teamListFlagItemSlot>("wupa_teamListFlagItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &wupa_teamListFlagItemSlot::m_lblName).Field("m_tgCheck", &wupa_teamListFlagItemSlot::m_tgCheck);
    }
}

} // namespace teamtargets
