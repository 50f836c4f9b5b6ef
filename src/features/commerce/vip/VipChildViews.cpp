/*
 * Drives the gift-box view and the VIP level pager. The gift-box view selects its first cell,
 * toggles its buy form and redraws on UPDATE_VIP_GIFT. In the pager, the arrow clicks change
 * m_selectLevel and mark the form dirty; OnReset then redraws captions and arrows from that level
 * and from the hero's VipManager.
 */
#include "features/commerce/vip/VipChildViews.h"

#include <algorithm>
#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/commerce/vip/VipManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

void yurk_VipGiftBoxView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = giftGrid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        // The callback captures the view itself, so the grid must not raise a selection after the
        // view is gone.
        grid->_OnSelect = [this](CodeShare::UIItemSlot*) { RefreshGiftInfo(); };
    }
}

void yurk_VipGiftBoxView::OnOpen() {
    // Each opening goes back to the first gift with the buy form hidden, before the base class
    // opens the form.
    if (CodeShare::UIItemGrid* grid = giftGrid.Get()) grid->SelectIndex(0);
    plaf::SetActive(gbBuyForm, false);
    TableForm::OnOpen();
}

void yurk_VipGiftBoxView::OnReset() {
    TableForm::OnReset();
    if (CodeShare::UIItemGrid* grid = giftGrid.Get()) grid->DataProvider(&mGifts);
}

void yurk_VipGiftBoxView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A closed view ignores the update.
    if (args.Type == MPETypes::UPDATE_VIP_GIFT && !IsClosed()) Dirty(true);
}

void yurk_VipGiftBoxView::OnClickBuy() { plaf::SetActive(gbBuyForm, true); }

void yurk_VipGiftBoxView::OnClickConfirmBuy() { plaf::SetActive(gbBuyForm, false); }

bool yurk_VipGiftBoxView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBuy") OnClickBuy();
    else if (message == "OnClickConfirmBuy") OnClickConfirmBuy();
    else return false;
    return true;
}

namespace {

std::string VipCaption(int64_t level) { return "vip" + std::to_string(level); }

// An arrow (the label's parent) with the level it leads to, or hidden.
void ShowArrow(const plaf::Ref<plaf::Label>& ref, bool shown, uint32_t level) {
    plaf::Label* label = ref.Get();
    if (!label) return;
    // The parent is switched, so the arrow's picture and its label appear and vanish together.
    if (plaf::GameObject* arrow = label->GetGameObject()->Parent()) arrow->SetActive(shown);
    // A hidden arrow keeps its old text. This also covers the left arrow on level 1, where the
    // level passed in is 0.
    if (shown)
        label->SetText(StringBuilderManager::FormatArgsOrKeep(DataManager::GetTextById(wupa_VipView::kArrowText), {level},
                                                              "VIP arrow text"));
}

} // namespace

void wupa_VipView::OnOpen() {
    TableForm::OnOpen();
    const auto& vip = Hero::Instance().m_VipManager;
    // Paging starts at the player's own level but not below 1: level 0, or a hero without a
    // VipManager, opens page 1.
    m_selectLevel = static_cast<uint32_t>(std::max(vip ? vip->m_vipLevel : 0, 1));
    Dirty(true);
}

void wupa_VipView::OnReset() {
    TableForm::OnReset();
    const auto& vip = Hero::Instance().m_VipManager;
    // This caption shows the level the player has, while m_lblVip below shows the level being
    // paged to; they differ once an arrow is used.
    plaf::SetText(m_lbl_viplevel, VipCaption(vip ? vip->m_vipLevel : 0));
    mList.clear();
    if (CodeShare::UIItemGrid* grid = m_grid.Get()) grid->DataProvider(&mList);
    plaf::SetText(m_lblVip, VipCaption(m_selectLevel));
    // Level 1 hides the left arrow and level 15 the right one; level 7 offers 6 and 8.
    ShowArrow(m_left, m_selectLevel > 1, m_selectLevel - 1);
    ShowArrow(m_right, m_selectLevel < kTopLevel, m_selectLevel + 1);
}

void wupa_VipView::OnClickLeft() {
    // The test comes before the subtraction because the level is unsigned and has to stay at 1 or
    // above.
    m_selectLevel = m_selectLevel > 1 ? m_selectLevel - 1 : 1;
    Dirty(false);
}

void wupa_VipView::OnClickRight() {
    // On level 15, min(16, 15) stays at 15, so a click that still arrives changes nothing.
    m_selectLevel = std::min(m_selectLevel + 1, kTopLevel);
    Dirty(false);
}

void wupa_VipView::OnClickPurchase() { CodeShare::PushMainForm("tazo_PurchaseView", nullptr); }

void wupa_VipView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A new VIP state redraws the view but keeps the page the player is on.
    if (args.Type == MPETypes::GET_VIP_INFO && !IsClosed()) Dirty(true);
}

bool wupa_VipView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickLeft") OnClickLeft();
    else if (message == "OnClickRight") OnClickRight();
    else if (message == "OnClickPurchase") OnClickPurchase();
    else return false;
    return true;
}
