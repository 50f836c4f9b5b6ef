/*
 * Handles what the compose windows have in common. ReceiveUiMessage maps a message name to its
 * handler, and the handlers pass the form's own fields to ComposeShared, GrowthFlow or the strip
 * mover. SetupArg has to run before the recipe-type list is used, because it stores the NPC values
 * that the list's handlers read.
 */
#include "features/growth/compose/ComposeFormBase.h"

#include "features/growth/GrowthFlow.h"
#include "platform/GameObject.h"
#include "ui/UIItemGrid.h"

void ComposeFormBase::Awake() {
    TableForm::Awake();
    ComposeShared::PlaceMoneyCell(m_NeedMoney.Get());
    // The handler captures this form by raw pointer, so the form must outlive any selection the
    // grid can still report.
    if (CodeShare::UIItemGrid* grid = m_BtnsItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnBtnsSelectItem(slot); };
    ComposeShared::OnBagDragFinished(m_BagItemGrid.Get(), *this, [this] { onDragFinished(); });
}

void ComposeFormBase::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const ComposeShared::OpenArgs args = ComposeShared::ReadOpenArgs(p);
    // Kept in fields because later selections in the type list need them after the arguments are
    // gone.
    pGUID = args.guid;
    npcFunc = args.npcFunc;
    ComposeShared::OpenBtnsList(args, itemDataList, popItemDataDic, m_BtnsItemGrid, compoundLab, isOpen);
}

void ComposeFormBase::GetBtnsItemData() {
    ComposeShared::GetBtnsItemData(npcFunc, itemDataList, popItemDataDic, m_BtnsItemGrid.Get());
}

void ComposeFormBase::OnBtnsSelectItem(CodeShare::UIItemSlot* slot) {
    ComposeShared::OnBtnsSelectItem(*this, slot, popItemDataDic, pGUID, npcFunc, [this] { OnClickClose(); });
}

// The page index is updated in place, and maxPage has to belong to the bag list now bound, since
// it limits the page.
void ComposeFormBase::onDragFinished() { GrowthFlow::OnGridDragFinished(m_BagItemGrid.Get(), currentPageIndex, maxPage); }

void ComposeFormBase::OnClickTurnLeft() {
    // Moving left is bounded by minX, which depends on the number of recipes, while TurnRight
    // takes no limit from the form. A missing grid is passed on as null.
    mStrip.TurnLeft(m_SelectItemGrid ? m_SelectItemGrid->GetGameObject() : nullptr, minX, StripStep());
}

void ComposeFormBase::OnClickTurnRight() {
    mStrip.TurnRight(m_SelectItemGrid ? m_SelectItemGrid->GetGameObject() : nullptr, StripStep());
}

void ComposeFormBase::OnClickOpenCompoundGrid() { ComposeShared::ToggleBtnsList(m_BtnsItemGrid.Get(), isOpen); }

void ComposeFormBase::OnClickOpenExpandBag() { ComposeShared::OpenExpandBag(); }

void ComposeFormBase::OnClickZhengliBag() { ComposeShared::ArrangeBag(); }

void ComposeFormBase::OnClickClose() { SafeClose(); }

// Names must match exactly, case included. An unknown name returns false, which tells the sender
// that nothing was handled.
bool ComposeFormBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCompose") OnClickCompose();
    else if (message == "OnClickTurnLeft") OnClickTurnLeft();
    else if (message == "OnClickTurnRight") OnClickTurnRight();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickOpenCompoundGrid") OnClickOpenCompoundGrid();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickZhengliBag") OnClickZhengliBag();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
