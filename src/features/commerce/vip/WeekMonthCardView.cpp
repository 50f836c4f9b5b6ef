/*
 * Shows the week card and the month card side by side and lets the player buy them or claim their
 * daily return. Card terms come from the CardBenefit table through GetData, while the expiry and
 * last claim times come from the server: GetStatus asks, ApplyStatus stores the reply and SetData
 * redraws. Each panel's `isBuy` is derived in DrawPanel and decides what a click on its one button
 * does. OnFrame keeps the last day's countdown running and asks for the status again at expiry.
 * WeekMonthCardSolt draws the lines below each card.
 */
#include "features/commerce/vip/WeekMonthCardView.h"

#include <cmath>

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/vip/VipWindows.h"
#include "net/CommerceMessages.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextValidity = 16903, kTextValidityLastDay = 16904, kTextBuy = 16905, kTextNotEnough = 16928,
                   kTextEnough = 16929, kTextRebate = 16930, kTextReceive = 16931;
constexpr int64_t kDay = 86400;

// The new sprite name is followed by MarkAsChanged so that the widget redraws with it; an empty
// reference is skipped.
void TieCurrency(const plaf::Ref<plaf::Sprite>& ref, uint32_t chequeType) {
    if (plaf::Sprite* sprite = ref.Get()) {
        sprite->spriteName = DataManager::GetChequeIconName(chequeType);
        sprite->MarkAsChanged();
    }
}

} // namespace

// GetData comes before SetData because the panel texts use the price, return and duration columns
// it loads. This first drawing uses the times already held, zero on a new view, and the status
// reply draws again.
void WeekMonthCardView::OnOpen() {
    TableForm::OnOpen();
    GetStatus();
    GetData();
    SetData();
    GetItemData();
    plaf::SetActive(gbTextureObj_1, true);
    plaf::SetActive(gbTextureObj_2, true);
    if (!mTexturesLoaded) {
        mTexturesLoaded = true;
        for (const auto& ref : {m_ItemTexture_1, m_ItemTexture_2})
            if (plaf::TextureWidget* texture = ref.Get()) texture->LoadTexture("weekbg", nullptr);
    }
}

// The reply may arrive after the view is gone, so the callback holds a reference and tests it.
// Without a session nothing is asked and the panels keep their last times.
void WeekMonthCardView::GetStatus() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendGetAllCardStatus([self = plaf::Ref<WeekMonthCardView>(this)](const CardStatusReply& reply) {
        if (WeekMonthCardView* view = self.Get()) view->ApplyStatus(reply);
    });
}

// Other card types are read and ignored; a type listed twice keeps its last values.
void WeekMonthCardView::ApplyStatus(const CardStatusReply& reply) {
    // A card that the reply doesn't list keeps its earlier times, since nothing is cleared first.
    for (const CardStatus& card : reply.cards) {
        WeekMonthCardPanel* panel = card.cardType == weekCardType ? &left : card.cardType == mouthCardType ? &right : nullptr;
        if (!panel) continue;
        panel->expiretime = card.expiry;
        panel->lastReceivetime = card.lastClaim;
    }
    SetData();
}

void WeekMonthCardView::GetData() {
    // The pairs hold pointers, so the columns are written into the view's own panels. A missing
    // row leaves a panel's columns as they were.
    for (auto [panel, type] : {std::pair{&left, weekCardType}, std::pair{&right, mouthCardType}}) {
        const CardBenefit* row = DBMgr::Instance().tblCardBenefit->GetEntry(type);
        if (!row) continue;
        panel->priceUnit = row->priceUnit;
        panel->price = row->Price;
        panel->returnUnit = row->returnUnit;
        panel->returnQuantity = row->returnQuantity;
        panel->lastTime = row->lastTime;
    }
}

void WeekMonthCardView::SetData() {
    // One time is read for both panels, so they are judged against the same second.
    const int64_t now = AppTime::RealServerTime();
    DrawPanel(left, now);
    DrawPanel(right, now);
}

void WeekMonthCardView::DrawPanel(WeekMonthCardPanel& panel, int64_t now) {
    const auto expiry = static_cast<int64_t>(panel.expiretime);
    // A zero expiry means no card, and a card still counts as bought in the very second it
    // expires.
    panel.isBuy = panel.expiretime != 0 && expiry >= now;
    if (panel.isBuy) {
        const float days = std::floor(static_cast<float>(expiry - now) / static_cast<float>(kDay));
        // Only whole days are shown: 200000 seconds left is 2.31 days and gives 2. Under one day
        // the label is left alone, because RefreshTime writes the countdown there.
        if (days >= 1) plaf::SetText(panel.validity, DataManager::GetText4UI(kTextValidity, {FormatArg(static_cast<int64_t>(days))}));
    } else {
        plaf::SetText(panel.validity, DataManager::GetText4UI(kTextValidity, {panel.lastTime}));
    }
    plaf::SetText(panel.buyLbl, DataManager::GetText4UI(kTextBuy, {panel.returnQuantity}));
    TieCurrency(panel.currency, panel.returnUnit);
    plaf::Button* button = panel.buyBtn.Get();
    if (panel.isBuy) {
        plaf::SetActive(panel.buyBtnPrice, false);
        plaf::SetActive(panel.buyBtnSpr, false);
        const auto claim = static_cast<int64_t>(panel.lastReceivetime);
        // The wait is 86400 seconds from the last claim, not until the next calendar day. A claim
        // at 1000 still blocks at 87400 and is over at 87401.
        const bool claimed = panel.lastReceivetime != 0 && now - claim <= kDay;
        plaf::SetActive(panel.receiveLbl, claimed);
        plaf::SetActive(panel.rebateLbl, !claimed);
        if (claimed) plaf::SetText(panel.receiveLbl, DataManager::GetText4UI(kTextReceive));
        else plaf::SetText(panel.rebateLbl, DataManager::GetText4UI(kTextRebate));
        if (button) button->isEnabled = !claimed;
    } else {
        // This branch shows again what the bought branch hides and enables the button, so a panel
        // can return from claimed to purchasable once its card has expired.
        plaf::SetText(panel.buyBtnPrice, std::to_string(panel.price));
        plaf::SetActive(panel.buyBtnPrice, true);
        TieCurrency(panel.buyBtnSpr, panel.priceUnit);
        plaf::SetActive(panel.buyBtnSpr, true);
        plaf::SetActive(panel.rebateLbl, false);
        plaf::SetActive(panel.receiveLbl, false);
        if (button) button->isEnabled = true;
    }
}

void WeekMonthCardView::GetItemData() {
    left.items.clear();
    right.items.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblCardService->GetHashTable()) {
        if (row.cardType == weekCardType) left.items.push_back(std::make_shared<WeekMonthCardData>(row.Id, row.cardType));
        else if (row.cardType == mouthCardType) right.items.push_back(std::make_shared<WeekMonthCardData>(row.Id, row.cardType));
    }
    // Id 0 marks the daily return line, which is added after the table's rows so that it stands
    // last in each card's list.
    left.items.push_back(std::make_shared<WeekMonthCardData>(0, weekCardType));
    right.items.push_back(std::make_shared<WeekMonthCardData>(0, mouthCardType));
    for (WeekMonthCardPanel* panel : {&left, &right})
        if (CodeShare::UIItemGrid* grid = panel->itemGrid.Get()) {
            grid->DataProvider(&panel->items);
            grid->Reposition();
        }
}

void WeekMonthCardView::OnFrame() {
    TableForm::OnFrame();
    RefreshTime();
}

// The status is asked once in the second a card expires (not on every frame of it).
void WeekMonthCardView::RefreshTime() {
    const int64_t now = AppTime::RealServerTime();
    for (WeekMonthCardPanel* panel : {&left, &right}) {
        if (panel->expiretime == 0) continue;
        // The subtraction is unsigned. Once the expiry has passed it wraps to a huge number, its
        // day count isn't 0 and the label is left alone; 0 to 86399 seconds left give day 0 and
        // show the countdown.
        const uint64_t left_ = panel->expiretime - static_cast<uint64_t>(now);
        if (std::floor(static_cast<double>(left_) / kDay) == 0)
            plaf::SetText(panel->validity,
                          DataManager::GetText4UI(kTextValidityLastDay, {GameTools::GetRemainTimeByTimeStamp(
                                                                            static_cast<int64_t>(left_), 1)}));
    }
    const bool expiresNow = static_cast<int64_t>(left.expiretime) == now || static_cast<int64_t>(right.expiretime) == now;
    if (expiresNow && mExpiryAsked != now) {
        mExpiryAsked = now;
        GetStatus();
    }
}

void WeekMonthCardView::OnClickBuy(WeekMonthCardPanel& panel, uint32_t cardType) {
    const plaf::Button* button = panel.buyBtn.Get();
    if (button && !button->isEnabled) return;
    if (panel.isBuy) {
        if (GameSession* session = GameSession::Instance()) session->SendReceiveCardBenefit(cardType);
        // Disabled at once so that a second click can't send another claim; the status reply sets
        // the button again through DrawPanel.
        if (plaf::Button* b = panel.buyBtn.Get()) b->isEnabled = false;
        GetStatus();
        return;
    }
    // The balance is checked once, and the result picks both the question and what Confirm does:
    // buy the card, or open the purchase window.
    const bool enough = Hero::Instance().GetCheque(panel.priceUnit) >= static_cast<int64_t>(panel.price);
    plaf::Ref<WeekMonthCardView> self(this);
    VipWindows::Confirm(DataManager::GetText4UI(enough ? kTextEnough : kTextNotEnough), [self, cardType, enough] {
        WeekMonthCardView* view = self.Get();
        if (!view) return;
        if (enough) {
            view->ConfirmBuy(cardType);
        } else {
            VipWindows::OpenPurchaseView();
            view->GetStatus();
        }
    });
}

// Marks the card as bought ahead of the server's answer. This is provisional, because DrawPanel
// derives `isBuy` again from the expiry when the status reply arrives.
void WeekMonthCardView::ConfirmBuy(uint32_t cardType) {
    if (GameSession* session = GameSession::Instance()) session->SendBuyCard(cardType);
    (cardType == weekCardType ? left : right).isBuy = true;
    GetStatus();
}

bool WeekMonthCardView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBuyWeekCard") OnClickBuyWeekCard();
    else if (message == "OnClickBuyMouthCard") OnClickBuyMouthCard();
    else return false;
    return true;
}

namespace {

struct PrivilegeLine {
    uint32_t vipType, textId;
};
// Pairs a CardService row's vipType with the text of its line; a type that isn't listed here hides
// the slot.
constexpr PrivilegeLine kPrivilegeLines[] = {{1, 16924}, {2, 16923}, {6, 16925}, {18, 16927}};
constexpr uint32_t kTextDailyReturn = 16926;

} // namespace

void WeekMonthCardSolt::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<WeekMonthCardData>();
    if (!data) return;
    if (data->weekCardID != 0) {
        const CardService* row = DBMgr::Instance().tblCardService->GetEntry(data->weekCardID);
        // A missing row gives type 0, which matches no privilege line, so the slot ends up hidden.
        m_vipType = row ? row->vipType : 0;
        m_addCount = row ? row->addCount : 0;
    } else {
        m_vipType = 0;
        if (const CardBenefit* row = DBMgr::Instance().tblCardBenefit->GetEntry(data->weekCardType)) {
            m_returnUnitEveryday = row->returnUnitEveryday;
            m_returnQuantityEveryday = row->returnQuantityEveryday;
        }
    }
    plaf::SetActive(m_currencySpr, false);
    // A slot can be filled again after an earlier item hid it, so it is shown first and hidden
    // only at the end.
    GetGameObject()->SetActive(true);
    if (data->weekCardID == 0) {
        plaf::SetText(m_exclusiveLbl, DataManager::GetText4UI(kTextDailyReturn, {m_returnQuantityEveryday}));
        if (plaf::Sprite* sprite = m_currencySpr.Get()) {
            TieCurrency(m_currencySpr, m_returnUnitEveryday);
            sprite->GetGameObject()->SetActive(true);
            plaf::Vector3 at = sprite->GetGameObject()->GetTransform().LocalPosition();
            // The icon is moved to the end of the text, so the label must have its new text before
            // its printed width is read. Only x changes.
            if (const plaf::Label* label = m_exclusiveLbl.Get()) at.x = label->PrintedSize().x;
            sprite->GetGameObject()->GetTransform().SetLocalPosition(at);
        }
        return;
    }
    for (const PrivilegeLine& line : kPrivilegeLines)
        if (line.vipType == m_vipType) {
            plaf::SetText(m_exclusiveLbl, DataManager::GetText4UI(line.textId, {m_addCount}));
            return;
        }
    plaf::SetText(m_exclusiveLbl, "");
    GetGameObject()->SetActive(false);
}
