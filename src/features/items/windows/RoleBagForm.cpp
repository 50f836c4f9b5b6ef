/*
 * Runs the bag window by turning the hero's storage into lists of cell entries for the bag and
 * equipment grids, with a row of page markers beside them. The entries made for items carry a copy
 * of the repair mode and the NPC id, so a change of either needs a refill. Item events refill the
 * bag on its current page, while opening the window or switching the repair mode goes back to page
 * 0. FillBag sets the page count and index that onDragFinished later uses for snapping.
 */
#include "features/items/windows/RoleBagForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/AttributeEnums.h"
#include "data/rows/GlobalValueId.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/bagxiuliSlot.h"
#include "features/items/cells/equipxiuliSlot.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/ScrollViewLookup.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace {

constexpr uint32_t kFixTitleText = 14500;   // Text4UI.FixItemView_Title
constexpr uint32_t kCancelFixText = 14509;  // Text4UI.FixItemView_CancelFix
constexpr uint32_t kShownEquipSlots = 15;

// Can be null, so the fill steps test it and then show empty cells.
ItemStorage* Storage() { return Hero::Instance().GetItemStorage(); }

// Spins the model of the newly selected cell and stops that of the old one. A null slot or another
// cell type fails the cast and is passed over. When the same cell is reported as both, the second
// step is skipped, or it would stop the model just started.
template <class Cell> void SpinSelected(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    if (auto* cell = dynamic_cast<Cell*>(select); cell && cell->mIcon3DModel) cell->mIcon3DModel->AntoRotate(true);
    if (unselect && unselect != select)
        if (auto* cell = dynamic_cast<Cell*>(unselect); cell && cell->mIcon3DModel) cell->mIcon3DModel->AntoRotate(false);
}

} // namespace

void RoleBagForm::Awake() {
    TableForm::Awake();
    ShowFixButton();
    const PlayerCareer career = Hero::Instance().Career();
    plaf::SetActive(helmetBg, career != PlayerCareer::Spellsword);
    plaf::SetActive(glovesBg, career != PlayerCareer::Gladiator);
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) {
        // The grid finds its scroll view when it is first enabled, which may be after this step.
        if (plaf::ScrollView* view = CodeShare::FindParentScrollView(*grid->GetGameObject()))
            view->onDragFinished.push_back([ref = plaf::Ref<RoleBagForm>(this)] {
                // The scroll view keeps this callback, so it reaches the form through a Ref and
                // does nothing once that yields null.
                if (RoleBagForm* form = ref.Get()) form->onDragFinished();
            });
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
            OnBagGridSelectChange(select, unselect);
        };
    }
    if (CodeShare::UIItemGrid* grid = equipGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
            OnEquipGridSelectChange(select, unselect);
        };
}

void RoleBagForm::ShowFixButton() {
    plaf::SetActive(m_fixBtnLight, isFixOpen());
    // The button names the action a click would take: cancel while the mode is on, the repair
    // title while it is off.
    if (plaf::Label* label = m_fixLbl.Get()) label->SetText(DataManager::GetText4UI(isFixOpen() ? kCancelFixText : kFixTitleText));
}

void RoleBagForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Cleared first, so that opening without an NPC argument does not inherit the last NPC. OnOpen
    // reads a null id as repair mode off.
    m_fixNPCGuid = ObjGUID();
    if (const ObjGUID* npc = p ? CodeShare::ArgAs<ObjGUID>(p->mArg0) : nullptr) m_fixNPCGuid = *npc;
}

void RoleBagForm::OnOpen() {
    TableForm::OnOpen();
    Hero& hero = Hero::Instance();
    // A reborn hero has the shop button at any level; others need the configured level. The level
    // is raised to at least 0 before the cast, since -1 would turn into a huge unsigned number and
    // pass the test.
    plaf::SetActive(m_playerShopBtn, hero.RebornNum() > 0 || static_cast<uint32_t>(std::max(hero.GetLevel(), 0)) >=
                                                            DataManager::GetGlobalValueValue(global_value_Id::PersonalStoreConfig));
    const bool repair = !m_fixNPCGuid.IsNull();
    // The setter refills both grids, but returns at once when the mode does not change, so that
    // case has to fill them here. The mode outlasts a close: a plain opening after a repair
    // session goes through the setter and switches it off.
    if (isFixOpen() != repair) {
        isFixOpen(repair);
    } else {
        GetItemData();
        GetEquipData();
    }
}

void RoleBagForm::OnClose() {
    TableForm::OnClose();
    m_fixNPCGuid = ObjGUID();
    // Puts back the class-wide flag that ResfreshItemData sets to false.
    Icon3DModel::ResetRenderer = true;
}

void RoleBagForm::isFixOpen(bool value) {
    if (value == m_openFix) return;
    // Stored before the refill because the new entries copy the mode.
    m_openFix = value;
    GetItemData();
    GetEquipData();
    ShowFixButton();
}

void RoleBagForm::GetItemData() { FillBag(false); }

void RoleBagForm::ResfreshItemData() {
    Icon3DModel::ResetRenderer = false;
    FillBag(true);
}

void RoleBagForm::FillBag(bool keepPage) {
    bagItemList.clear();
    ItemStorage* storage = Storage();
    const uint32_t capacity = storage ? storage->GetBagCapacity() : 0;
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    // Closes the gaps between items while keeping slot order: items in slots 0, 3 and 7 become
    // entries 0, 1 and 2. An entry's index is therefore not its bag slot.
    for (uint32_t slot = 0; slot < end; ++slot)
        if (std::shared_ptr<Item> item = storage->GetBagItem(slot))
            bagItemList.push_back(std::make_shared<xiuliData>(isFixOpen(), m_fixNPCGuid, std::move(item), false));
    // The empty cells get entries without a record, so a reused cell hides its item part.
    for (size_t n = bagItemList.size(); n < capacity; ++n) bagItemList.push_back(std::make_shared<CodeShare::UIItemData>());

    CodeShare::UIItemGrid* grid = bagItemGrid.Get();
    // The page count is rounded up, so a partly filled last page counts: 45 entries at 20 per page
    // give 3 pages.
    const int perPage = grid ? grid->SinglePageCount() : 0;
    // A grid without cells per page shows everything on one page.
    maxPage = perPage > 0 ? static_cast<int32_t>(std::ceil(static_cast<double>(bagItemList.size()) / perPage))
                          : (bagItemList.empty() ? 0 : 1);
    if (grid) {
        // The cell total covers whole pages, 60 for the 45 entries above.
        grid->AutoFillNullObj = perPage * maxPage;
        grid->DataProvider(&bagItemList);
        if (!keepPage) grid->ResetScrollViewPosition();
    }
    if (!keepPage) currentPageIndex = 0;
    // Comes last because the markers need the final page count and index.
    ItemPageGrid::BindMarkers(selectItemGrid.Get(), maxPage, currentPageIndex);
}

void RoleBagForm::GetEquipData() {
    equipList.clear();
    ItemStorage* storage = Storage();
    for (uint32_t slot = 0; slot < kShownEquipSlots; ++slot) {
        // Unlike the bag, the equipment is not compacted. An empty slot still gets an entry with a
        // null item, so the list index equals the equipment slot.
        std::shared_ptr<Item> item = storage ? storage->Find(ItemSlotType::ItemSlotEquipType, slot) : nullptr;
        equipList.push_back(std::make_shared<xiuliData>(isFixOpen(), m_fixNPCGuid, std::move(item), false));
    }
    if (CodeShare::UIItemGrid* grid = equipGrid.Get()) grid->DataProvider(&equipList);
}

void RoleBagForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemCreate:
    case MPETypes::OnItemDestory:
    case MPETypes::OnItemArrange:
        // Refreshed with the page kept, so that an item arriving or leaving does not throw the
        // player back to page 0.
        ResfreshItemData();
        GetEquipData();
        break;
    case MPETypes::EVENT_EQUIP_UPDATE:
        ResfreshItemData();
        GetEquipData();
        // An equipment change also redraws the unit icons, which the other item events leave
        // alone.
        if (UnitIcon2DManager* icons = UnitIcon2DManager::Instance()) icons->RefereshAllUnitIcon();
        break;
    default: break;
    }
}

void RoleBagForm::OnBagGridSelectChange(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unSelectedItem) {
    SpinSelected<bagxiuliSlot>(selectItem, unSelectedItem);
}

void RoleBagForm::OnEquipGridSelectChange(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unSelectedItem) {
    SpinSelected<equipxiuliSlot>(selectItem, unSelectedItem);
}

void RoleBagForm::onDragFinished() {
    // currentPageIndex is read again after the snap, so the marker follows the page the snap
    // settled on. When it returns false the markers stay as they are.
    if (ItemPageGrid::SnapAfterDrag(bagItemGrid.Get(), currentPageIndex, maxPage))
        if (CodeShare::UIItemGrid* markers = selectItemGrid.Get()) markers->SelectItemSlot(currentPageIndex);
}

void RoleBagForm::OnClickClose() { Form::SafeClose(CodeShare::FormType::FORM_TYPE_ROLE_BAG, true, false); }

void RoleBagForm::OnClickRefreshBag() {
    // Only sends the request. The cells change when an item event such as OnItemArrange comes in
    // and refills them.
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

void RoleBagForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void RoleBagForm::OnClickXiuLi() { isFixOpen(!isFixOpen()); }

void RoleBagForm::OnClickPlayerShop() {
    CodeShare::PushMainForm("PlayerShopForm", std::make_shared<CodeShare::FormParamter>(Hero::Instance().Guid()));
}

// The result tells whether the name is one of this form's messages, not whether the click had an
// effect.
bool RoleBagForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickRefreshBag") OnClickRefreshBag();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickXiuLi") OnClickXiuLi();
    else if (message == "OnClickPlayerShop") OnClickPlayerShop();
    else if (message == "OnClickDecompose") OnClickDecompose();
    else if (message == "OnClickRepair") OnClickRepair();
    else if (message == "OnClickSuit") OnClickSuit();
    else if (message == "OnClickZhenbao") OnClickZhenbao();
    else return false;
    return true;
}
