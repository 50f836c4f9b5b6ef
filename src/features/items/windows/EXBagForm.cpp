/*
 * Runs the extension bag window: the hero's bag beside one extension bag, with a row of buttons to
 * choose which one. The index of the chosen button is the central state, as it decides which slot
 * kind fills the second grid and where items from the bag go. The number of bags arrives as the
 * opening argument and is read from the storage again after an upgrade, and the buttons are
 * rebuilt from it. Picks, tips and page snapping go through the ItemPageGrid helpers, to which
 * this window lends its own members.
 */
#include "features/items/windows/EXBagForm.h"

#include "app/MPEventManager.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kFirstBagName = 10900;  // the first extension bag's caption; the next ones follow

} // namespace

void EXBagBtnItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Fetched again on each reset, since the cell may have been given another record. With no
    // record the caption is left as it was.
    mData = GetItemData<EXBagBtnItemData>();
    if (mData && m_BtnName) m_BtnName->SetText(mData->btnName);
}

// Clears the shared pointer only while it still names this window, not one made later.
EXBagForm::~EXBagForm() {
    if (m_Instance == this) m_Instance = nullptr;
}

void EXBagForm::Awake() {
    TableForm::Awake();
    m_Instance = this;
    if (CodeShare::UIItemGrid* grid = m_EXBagGird.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) { OnSelectExBag(select, unselect); };
    }
    if (CodeShare::UIItemGrid* grid = m_EXBagBtnGird.Get()) {
        grid->AutoSelect(true);
        // A bag button needs only the new choice, so it uses _OnSelect; the item grids use
        // _OnSelectChange, which also passes the slot that lost the selection.
        grid->_OnSelect = [this](CodeShare::UIItemSlot* select) { OnSelectExBagBtn(select); };
    }
    if (CodeShare::UIItemGrid* grid = m_BagGrid.Get()) {
        grid->AutoSelect(false);
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) { OnSelectBag(select, unselect); };
    }
    ItemPageGrid::OnDragFinished(m_BagGrid.Get(), *this, [this] { onDragFinished(); });
    ItemPageGrid::OnDragFinished(m_EXBagGird.Get(), *this, [this] { onDragFinishedCangKu(); });
}

// Must run before OnOpen, which builds the buttons from m_ExBagNum. A missing parameter or a null
// from ArgAs counts as 0 bags.
void EXBagForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const int32_t* bags = p ? CodeShare::ArgAs<int32_t>(p->mArg0) : nullptr;
    m_ExBagNum = bags ? *bags : 0;
}

void EXBagForm::OnOpen() {
    OpenInit();
    TableForm::OnOpen();
}

void EXBagForm::OpenInit() {
    if (m_ExBagNum == 0) SafeClose();
    SetBtnGrid();
}

void EXBagForm::SetBtnGrid() {
    eXBagBtmList.clear();
    // Captions have consecutive text ids: 3 bags use 10900, 10901 and 10902, in the order of the
    // buttons.
    for (int32_t i = 0; i < m_ExBagNum; ++i)
        eXBagBtmList.push_back(std::make_shared<EXBagBtnItemData>(DataManager::GetText4UI(kFirstBagName + static_cast<uint32_t>(i))));
    if (CodeShare::UIItemGrid* grid = m_EXBagBtnGird.Get()) {
        // The grid receives the address of the list, which is why the list is a member and not a
        // local. Binding comes before the selection so that slot 0 belongs to the new list.
        grid->DataProvider(&eXBagBtmList);
        grid->SelectItemSlot(0);
        grid->ResetScrollViewPosition();
    }
}

void EXBagForm::OnReset() {
    TableForm::OnReset();
    GetItemData();
}

// Extension kinds are numbered in a row from ItemSlotBagExTypeBegin: button 0 gives that value,
// button 2 gives it plus 2. The buttons must therefore stay in the order of the kinds.
ItemSlotType EXBagForm::SelectedKind() const {
    return static_cast<ItemSlotType>(static_cast<uint32_t>(ItemSlotType::ItemSlotBagExTypeBegin) + static_cast<uint32_t>(m_CurSelectIdx));
}

// There is no variant that keeps the pages: a reset, an item event and a bag button all take the
// hero's bag back to page 0.
void EXBagForm::GetItemData() {
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    ItemPageGrid::CollectItems(bagItemList, ItemSlotType::ItemSlotBagType, storage ? storage->GetBagCapacity() : 0);
    maxPageInBag = ItemPageGrid::BindPages(m_BagGrid.Get(), bagItemList);
    if (CodeShare::UIItemGrid* grid = m_BagGrid.Get()) grid->ResetScrollViewPosition();
    // Set together with the scroll position, so that index, view and selected marker agree.
    currentPageIndexInBag = 0;
    ItemPageGrid::BindMarkers(selectItemGrid.Get(), maxPageInBag, 0);

    const ItemSlotType kind = SelectedKind();
    // The same kind picks both the slots and the capacity; without a storage the capacity is 0.
    ItemPageGrid::CollectItems(eXBagItemList, kind, storage ? storage->GetExBagCapacity(kind) : 0);
    maxPageInEXBag = ItemPageGrid::BindPages(m_EXBagGird.Get(), eXBagItemList);
    RefreshMoney();
}

void EXBagForm::RefreshMoney() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_BagNormalGold, hero.GetHaveChequeString(ChequeType::Gold));
    plaf::SetText(m_BagBindGold, hero.GetHaveChequeString(ChequeType::BindGold));
}

void EXBagForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler:
    case MPETypes::PLAYERNAME_TRESURE_TITLE: GetItemData(); break;
    case MPETypes::ITEMSTORAGE_UPGRADE: {
        ItemStorage* storage = ItemPageGrid::HeroStorage();
        // The count given at opening is out of date after an upgrade, so it is read from the
        // storage before the buttons are rebuilt.
        m_ExBagNum = storage ? storage->GetExBagSize() : 0;
        SetBtnGrid();
        break;
    }
    default: break;
    }
}

void EXBagForm::OnSelectExBagBtn(CodeShare::UIItemSlot* select) {
    if (!select) return;
    // Stored before the refill, because GetItemData reaches it through SelectedKind; the other way
    // round, the previous bag would be shown.
    m_CurSelectIdx = select->nIndex;
    GetItemData();
}

void EXBagForm::OnSelectExBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    ItemPageGrid::PickForTip(*this, select, unselect, item, isShowTips, "ExBagShowTips", [ref = plaf::Ref<EXBagForm>(this)] {
        if (EXBagForm* w = ref.Get()) w->ExBagShowTips();
    });
}

void EXBagForm::OnSelectBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    ItemPageGrid::PickForTip(*this, select, unselect, item, isShowTipsT, "BagShowTips", [ref = plaf::Ref<EXBagForm>(this)] {
        if (EXBagForm* w = ref.Get()) w->BagShowTips();
    });
}

void EXBagForm::ExBagShowTips() {
    ItemPageGrid::ShowMoveTip(isShowTips, item, [ref = plaf::Ref<EXBagForm>(this)] {
        if (EXBagForm* w = ref.Get()) w->CBMethodsExBag();
    }, ItemPageGrid::kTakeOutText);
}

void EXBagForm::BagShowTips() {
    ItemPageGrid::ShowMoveTip(isShowTipsT, item, [ref = plaf::Ref<EXBagForm>(this)] {
        if (EXBagForm* w = ref.Get()) w->CBMethodsBag();
    }, ItemPageGrid::kPutInText);
}

void EXBagForm::CBMethodsExBag() {
    if (!item) return;
    ItemPageGrid::MoveTo(*item, ItemSlotType::ItemSlotBagType);
    isShowTips = false;
}

void EXBagForm::CBMethodsBag() {
    if (!item || ItemPageGrid::RefuseInUse(*item)) return;
    // The target is worked out when the tip's button is pressed, so it is the extension bag
    // selected at that moment, not when the tip opened.
    ItemPageGrid::MoveTo(*item, SelectedKind());
    isShowTipsT = false;
}

void EXBagForm::onDragFinished() {
    if (ItemPageGrid::SnapAfterDrag(m_BagGrid.Get(), currentPageIndexInBag, maxPageInBag))
        if (CodeShare::UIItemGrid* markers = selectItemGrid.Get()) markers->SelectItemSlot(currentPageIndexInBag);
}

// This grid has no page markers, so the result of the snap is not needed.
void EXBagForm::onDragFinishedCangKu() { ItemPageGrid::SnapAfterDrag(m_EXBagGird.Get(), currentPageIndexInEXBag, maxPageInEXBag); }

void EXBagForm::OnClickZhengliBag() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBagType); }

void EXBagForm::OnClickZhengliCangku() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBankType); }

// Closing through the button also posts EXPAND_BAG_CLOSE for other listeners; without an event
// manager the window just closes.
void EXBagForm::OnClickClose() {
    SafeClose();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EXPAND_BAG_CLOSE);
}

// Returns false for a name it does not know, so the caller can tell that nothing was handled.
bool EXBagForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickZhengliBag") OnClickZhengliBag();
    else if (message == "OnClickZhengliCangku") OnClickZhengliCangku();
    else if (message == "OnClickKuoZhanBag") OnClickKuoZhanBag();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
