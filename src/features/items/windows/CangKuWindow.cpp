/*
 * Runs the warehouse window: it fills two paged grids from the hero's storage, moves single items
 * between them through tips, and sends gold deposits and withdrawals to the server. Both grids
 * share one fill routine, which goes back to the first page on a reset and keeps the pages on item
 * events and mode switches. A pick in either grid goes through a callback that shows the tip, and
 * the tip's button asks for the move. The move handlers leave the lists alone; the grids change
 * when an item event refills them.
 */
#include "features/items/windows/CangKuWindow.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/MPEventManager.h"
#include "data/ChequeType.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNoAmountText = 13733;  // Text4UI.GOLD_NUM_EMPTY
// Sent with deposits and withdrawals alike; SendGold has no path for bound gold.
constexpr int32_t kGoldMoneyType = 1;

// One side: its list bound in pages, the button enabled when it holds an item, the markers.
struct WarehouseSide {
    CodeShare::UIItemGrid* grid;
    CodeShare::UIItemGrid* markers;
    // These references point at the window's own members, so Fill writes the list, page and counts
    // straight back and the side itself can be a short-lived local.
    CodeShare::UIItemDataList& list;
    int32_t& page;
    int32_t& pages;
    int32_t& itemIndex;
    plaf::Ref<plaf::Button>& button;

    void Fill(ItemSlotType type, uint32_t capacity, bool keepPage) {
        // The index rests at -1 between fills, so adding the number collected tells whether the
        // side is empty: 3 items give 2 and enable the button, 0 items leave -1 and disable it.
        itemIndex += static_cast<int32_t>(ItemPageGrid::CollectItems(list, type, capacity));
        pages = ItemPageGrid::BindPages(grid, list);
        if (!keepPage) {
            if (grid) grid->ResetScrollViewPosition();
            page = 0;
        }
        ItemPageGrid::Enable(button, itemIndex != -1);
        // Back to -1 because the next fill adds to it; otherwise a side that had been emptied
        // would keep its button enabled.
        itemIndex = -1;
        // Comes last, as the markers need both the new page count and the page settled above.
        ItemPageGrid::BindMarkers(markers, pages, page);
    }
};

} // namespace

// A newer window may have taken m_Instance in its Awake; the test keeps an older one from clearing
// that pointer.
CangKuWindow::~CangKuWindow() {
    if (m_Instance == this) m_Instance = nullptr;
}

void CangKuWindow::Awake() {
    TableForm::Awake();
    m_Instance = this;
    if (CodeShare::UIItemGrid* grid = m_CangKuGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) { OnSelectCangKu(select, unselect); };
    if (CodeShare::UIItemGrid* grid = m_BagGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) { OnSelectBag(select, unselect); };
    ItemPageGrid::OnDragFinished(m_BagGrid.Get(), *this, [this] { onDragFinished(); });
    ItemPageGrid::OnDragFinished(m_CangKuGrid.Get(), *this, [this] { onDragFinishedCangKu(); });
}

// The gold panel is hidden before the base class opens the form, since SendGold can leave it
// showing from the time before.
void CangKuWindow::OnOpen() {
    OpenInit();
    TableForm::OnOpen();
}

void CangKuWindow::OpenInit() { plaf::SetActive(m_SelectGoldView, false); }

void CangKuWindow::OnReset() {
    TableForm::OnReset();
    GetItemData();
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    // Enabled only with at least one extension bag; a missing storage disables it as well.
    ItemPageGrid::Enable(m_kzBtn, storage && storage->GetExBagSize() >= 1);
}

void CangKuWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Refills with the pages kept, so an item change does not throw the player back to the first
    // page.
    if (args.Type == MPETypes::OnItemHandler || args.Type == MPETypes::PLAYERNAME_TRESURE_TITLE) ResfreshItemData();
}

void CangKuWindow::GetItemData() { FillSides(false); }

void CangKuWindow::ResfreshItemData() { FillSides(true); }

// Without a storage both capacities are 0. The money labels are redrawn with every fill, so
// callers need not do it themselves.
void CangKuWindow::FillSides(bool keepPages) {
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    WarehouseSide bag{m_BagGrid.Get(), m_BagSelectGrid.Get(), bagItemList, currentPageIndexInBag, maxPageInBag, BagItemIndex, m_BagBtn};
    bag.Fill(ItemSlotType::ItemSlotBagType, storage ? storage->GetBagCapacity() : 0, keepPages);
    WarehouseSide bank{m_CangKuGrid.Get(), m_CangKuSelectGrid.Get(), CangKuItemList, currentPageIndexInCK, maxPageInCK, CangKuItemIndex, m_CangKuBtn};
    bank.Fill(ItemSlotType::ItemSlotBankType, storage ? storage->GetBankCapacity() : 0, keepPages);
    RefreshMoney();
}

void CangKuWindow::RefreshMoney() {
    plaf::SetText(m_CangKuNormalGold, "0");
    plaf::SetText(m_CangKuBindGold, "0");
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_CangKuNormalGold, hero.GetHaveChequeString(ChequeType::Gold, true));
    plaf::SetText(m_CangKuBindGold, hero.GetHaveChequeString(ChequeType::BindGold, true));
}

// --- tips and moves ---

void CangKuWindow::OnSelectCangKu(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    // The callback holds a Ref and tests it when it runs, so it does nothing if the window can no
    // longer be reached. The picked item is one member shared by both grids, while each grid has
    // its own tip flag.
    ItemPageGrid::PickForTip(*this, select, unselect, item, isShowTips, "CangKuShowTips", [ref = plaf::Ref<CangKuWindow>(this)] {
        if (CangKuWindow* w = ref.Get()) w->CangKuShowTips();
    });
}

void CangKuWindow::OnSelectBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    ItemPageGrid::PickForTip(*this, select, unselect, item, isShowTipsT, "BagShowTips", [ref = plaf::Ref<CangKuWindow>(this)] {
        if (CangKuWindow* w = ref.Get()) w->BagShowTips();
    });
}

void CangKuWindow::CangKuShowTips() {
    ItemPageGrid::ShowMoveTip(isShowTips, item, [ref = plaf::Ref<CangKuWindow>(this)] {
        if (CangKuWindow* w = ref.Get()) w->CBMethodsCangku();
    }, ItemPageGrid::kTakeOutText);
}

void CangKuWindow::BagShowTips() {
    ItemPageGrid::ShowMoveTip(isShowTipsT, item, [ref = plaf::Ref<CangKuWindow>(this)] {
        if (CangKuWindow* w = ref.Get()) w->CBMethodsBag();
    }, ItemPageGrid::kPutInText);
}

// Taking out does not ask RefuseInUse; only the way into the warehouse does.
void CangKuWindow::CBMethodsCangku() {
    if (!item) return;
    ItemPageGrid::MoveTo(*item, ItemSlotType::ItemSlotBagType);
    isShowTips = false;
}

void CangKuWindow::CBMethodsBag() {
    // A refused item returns before the flag is cleared, so isShowTipsT changes only once a move
    // has been asked for.
    if (!item || ItemPageGrid::RefuseInUse(*item)) return;
    ItemPageGrid::MoveTo(*item, ItemSlotType::ItemSlotBankType);
    isShowTipsT = false;
}

void CangKuWindow::onDragFinished() {
    // The marker follows only when SnapAfterDrag returns true, and then takes the index as that
    // call left it.
    if (ItemPageGrid::SnapAfterDrag(m_BagGrid.Get(), currentPageIndexInBag, maxPageInBag))
        if (CodeShare::UIItemGrid* markers = m_BagSelectGrid.Get()) markers->SelectItemSlot(currentPageIndexInBag);
}

void CangKuWindow::onDragFinishedCangKu() {
    if (ItemPageGrid::SnapAfterDrag(m_CangKuGrid.Get(), currentPageIndexInCK, maxPageInCK))
        if (CodeShare::UIItemGrid* markers = m_CangKuSelectGrid.Get()) markers->SelectItemSlot(currentPageIndexInCK);
}

// --- gold ---

void CangKuWindow::OnClickGoldSet() {
    // Clears the amount typed last time before the panel shows.
    if (plaf::InputField* input = m_GoldInput.Get()) input->SetValue("0");
    plaf::SetActive(m_SelectGoldView, true);
    const Hero& hero = Hero::Instance();
    const auto carried = static_cast<uint64_t>(hero.GetCheque(ChequeType::Gold));
    const auto banked = static_cast<uint64_t>(hero.GetBankMoney(CurrencyType::Gold));
    // One panel serves both directions, so the limit is the larger balance. With 500 carried and
    // 2000 banked it is 2000; a deposit of 1000 can then be typed, and it is the comparison in
    // SendGold that keeps the panel open.
    if (CodeShare::UIItemCountInput* count = m_GoldCountInput.Get()) count->maxValue(std::max(carried, banked));
}

void CangKuWindow::OnClickSaveGold() { SendGold(true); }

void CangKuWindow::OnClickGetGold() { SendGold(false); }

void CangKuWindow::SendGold(bool toBank) {
    const std::string text = m_GoldInput ? m_GoldInput->Value() : std::string();
    uint64_t amount = 0;
    // from_chars skips no spaces and takes no plus sign. Comparing end with the end of the text
    // also refuses trailing characters: "12a" stops after 12 and is turned down. A number beyond
    // 64 bits sets error, and a missing input field gives an empty text, which is refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        plaf::Log::Warning("warehouse: the gold amount \"" + text + "\" is not a whole number; nothing sent");
        return;
    }
    // A zero amount still goes to the server; the panel stays open with the prompt.
    if (GameSession* session = GameSession::Instance())
        session->SendSaveOrGetMoney(kGoldMoneyType, amount, toBank, [](NetBuffer&, int32_t, bool) {});
    // The reply handler is empty, so the panel is decided here from the balances the hero holds
    // now, not from the server's answer.
    const Hero& hero = Hero::Instance();
    const auto available = static_cast<uint64_t>(toBank ? hero.GetCheque(ChequeType::Gold) : hero.GetBankMoney(CurrencyType::Gold));
    // With 500 available, 200 closes the panel, while 800 or 0 leaves it open.
    plaf::SetActive(m_SelectGoldView, available < amount || amount == 0);
    if (amount == 0) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoAmountText, true);
}

// --- buttons ---

void CangKuWindow::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void CangKuWindow::OnClickZhengliCangku() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBankType); }

void CangKuWindow::OnClickZhengliBag() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBagType); }

// The parameter refers to one of the three flags cleared below, so its new value must be worked
// out first. With isOpenBreak true, on is false and all modes end off; read after the clearing,
// the flag would always turn on again. At most one mode is ever left on.
void CangKuWindow::ToggleMode(bool& mode) {
    const bool on = !mode;
    isOpenCheckInfo = isOpenBreak = isOpenAccess = false;
    mode = on;
    SetBtnBg();
    // The cells read the mode from the window, so they are bound again to show the matching
    // button.
    ResfreshItemData();
}

void CangKuWindow::OnClickOpenCheckInfo() { ToggleMode(isOpenCheckInfo); }
void CangKuWindow::OnClickOpenBreak() { ToggleMode(isOpenBreak); }
void CangKuWindow::OnClickOpenAccess() { ToggleMode(isOpenAccess); }

void CangKuWindow::SetBtnBg() {
    plaf::SetActive(checkInfoBg, isOpenCheckInfo);
    plaf::SetActive(breakBg, isOpenBreak);
    plaf::SetActive(accessBg, isOpenAccess);
}

void CangKuWindow::OnClickClose() { Form::SafeClose(CodeShare::FormType::FORM_TYPE_CANGKU, true, false); }

// Names must match exactly. False tells the caller that this window has no handler for the
// message.
bool CangKuWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGoldSet") OnClickGoldSet();
    else if (message == "OnClickSaveGold") OnClickSaveGold();
    else if (message == "OnClickGetGold") OnClickGetGold();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickZhengliCangku") OnClickZhengliCangku();
    else if (message == "OnClickZhengliBag") OnClickZhengliBag();
    else if (message == "OnClickKuoZhanBag") OnClickKuoZhanBag();
    else if (message == "OnClickOpenCheckInfo") OnClickOpenCheckInfo();
    else if (message == "OnClickOpenBreak") OnClickOpenBreak();
    else if (message == "OnClickOpenAccess") OnClickOpenAccess();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
