/*
 * Fills the store grid with one goods class at a time and follows the toggles that choose the
 * class. ShowGoods is the common path: opening, switching a toggle on and a shop update all go
 * through it, and GoodsFilter records the class there in curClazz. Awake must wire the controls
 * before a toggle or cell can reach the view. SetupArg then picks the class and decides whether a
 * confirmed buy closes the view.
 */
#include "features/trade/store/wupa_CashStoreView.h"

#include <any>
#include <array>
#include <memory>

#include "app/MPEventArgs.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr plaf::UiColor kOnColor{1, 0.949f, 0.6196f, 1};
constexpr plaf::UiColor kOffColor{0.6784f, 0.6784f, 0.6784f, 1};

// The pointer form of any_cast gives null on a mismatch instead of throwing. The stored type must
// match exactly: an int 5 read as uint32_t gives the fallback, not 5.
template <class T> T ArgOr(const std::any& arg, T fallback) {
    if (const T* value = std::any_cast<T>(&arg)) return *value;
    return fallback;
}

} // namespace

void wupa_CashStoreView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = _storeGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { Buy(cell); };
    const std::array<void (wupa_CashStoreView::*)(bool), 3> handlers = {
        &wupa_CashStoreView::OnSelectNewGoods, &wupa_CashStoreView::OnSelectStrengthen,
        &wupa_CashStoreView::OnSelectTimelimit};
    // Toggles and handlers are paired by position, so both follow the order of CASH_STORE_CLASS.
    // The loop stops at the shorter of the two: with two toggles, OnSelectTimelimit is not
    // attached.
    for (size_t i = 0; i < _openSelectThis.size() && i < handlers.size(); ++i)
        if (plaf::Toggle* toggle = _openSelectThis[i].Get())
            toggle->onChange.push_back([this, handler = handlers[i]](bool on) { (this->*handler)(on); });
}

void wupa_CashStoreView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    mSelectItemid = p ? ArgOr<uint32_t>(p->mArg0, 0) : 0;
    mSelectItemnum = p ? ArgOr<uint32_t>(p->mArg1, 0) : 0;
    curClazz = p ? ArgOr<CASH_STORE_CLASS>(p->mArg2, CASH_STORE_CLASS::NEW_GOODS) : CASH_STORE_CLASS::NEW_GOODS;
    m_bIsAutoClose = mSelectItemid != 0;
}

void wupa_CashStoreView::OnOpen() {
    TableForm::OnOpen();
    if (plaf::Toggle* toggle = ToggleOf(curClazz)) toggle->SetValue(true);
    // Called directly, so the grid is filled whether or not setting the toggle raises a change.
    ShowGoods(curClazz, false);
}

void wupa_CashStoreView::OnClose() {
    TableForm::OnClose();
    m_bIsAutoClose = false;
}

CodeShare::UIItemDataList wupa_CashStoreView::GoodsFilter(CASH_STORE_CLASS clazz) {
    curClazz = clazz;
    CodeShare::UIItemDataList records;
    for (size_t i = 0; i < kGoodsPerClass; ++i) records.push_back(std::make_shared<CodeShare::UIItemData>());
    return records;
}

void wupa_CashStoreView::ShowGoods(CASH_STORE_CLASS clazz, bool resetScroll) {
    mGoods = GoodsFilter(clazz);
    CodeShare::UIItemGrid* grid = _storeGrid.Get();
    if (!grid) return;
    // The grid gets the address of the member, which stays valid after this method returns; a
    // local list would not.
    grid->DataProvider(&mGoods);
    if (resetScroll) grid->ResetScrollViewPosition();
}

void wupa_CashStoreView::OnSelectClass(CASH_STORE_CLASS clazz, bool on) {
    // The label is recoloured for both directions of the change, but only the toggle going on
    // reloads the goods, from the top of the list.
    if (plaf::Toggle* toggle = ToggleOf(clazz))
        if (plaf::Label* label = toggle->GetGameObject()->GetComponentInChildren<plaf::Label>(true))
            label->color = on ? kOnColor : kOffColor;
    if (on) ShowGoods(clazz, true);
}

plaf::Toggle* wupa_CashStoreView::ToggleOf(CASH_STORE_CLASS clazz) const {
    const size_t index = static_cast<size_t>(clazz);
    return index < _openSelectThis.size() ? _openSelectThis[index].Get() : nullptr;
}

void wupa_CashStoreView::BuyConfirm(uint32_t, uint32_t) {
    if (m_bIsAutoClose) Close();
}

void wupa_CashStoreView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Refreshes the current class without moving the scroll position; a closed view ignores the
    // update.
    if (args.Type == MPETypes::SHOP_UPDATA && !IsClosed()) ShowGoods(curClazz, false);
}
