/*
 * Draws four purchasable cards from the hero's VIP manager and turns button messages into orders
 * or reward claims. Awake reads the card ids from global value CardsID, and the later lookups,
 * orders and claims use those stored ids, so they must be set before the first redraw. OnReset
 * draws all four cards, and a VIP_CARD_REFRESH event asks for that redraw. Ownership of a monthly
 * card is looked up in m_MonthCards, that of the other two in m_BuyCards.
 */
#include "features/commerce/vip/zov_MonthlyCardView.h"

#include <string>
#include <vector>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/vip/OrderFlow.h"
#include "features/commerce/vip/VipManager.h"
#include "features/items/Item.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

// Takes one argument, the second string of the privilege card's CardArgs.
constexpr uint32_t kTextMoneyCount = 8082;  // OperateActivity_Text83

// Fields 1 and 2 of a card's Purchase scriptArgs, when the row exists.
struct CardArgs {
    // Tells a missing row from a row whose scriptArgs has too few fields, since both leave the
    // strings empty.
    bool found = false;
    std::string first, second;
};
// Field 0 is skipped: "7,5,20" gives first "5" and second "20", while "7,5" leaves second empty.
CardArgs ArgsOf(uint32_t id) {
    CardArgs args;
    const Purchase* row = DBMgr::Instance().tblPurchase->GetEntry(id);
    if (!row) return args;
    args.found = true;
    const std::vector<std::string_view> fields = SplitText(row->scriptArgs, ',');
    // SplitText yields views, so the trimmed text is copied into strings that the result owns.
    if (fields.size() > 1) args.first = std::string(TrimText(fields[1]));
    if (fields.size() > 2) args.second = std::string(TrimText(fields[2]));
    return args;
}

void Place(const plaf::Ref<plaf::Label>& ref, const plaf::Vector3& at) {
    if (plaf::Label* label = ref.Get()) label->GetGameObject()->GetTransform().SetLocalPosition(at);
}
void PixelPerfect(const plaf::Ref<plaf::Sprite>& ref) {
    if (plaf::Sprite* sprite = ref.Get()) sprite->MakePixelPerfect();
}
// The grid receives the list's address, so the list has to outlive the grid's use of it; the
// callers pass members of the form, not locals.
void Bind(const plaf::Ref<CodeShare::UIItemGrid>& ref, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* grid = ref.Get()) grid->DataProvider(&list);
}
// Buy, get and got as an owned card with its claim state shows them.
void ShowOwnership(const zov_MonthlyCardView::CardItemData& card, bool owned, bool claimed) {
    // At most one of the three widgets shows: buy while the card is not owned, get once it is
    // owned, got after the claim. A claim recorded for a card that is not owned still shows buy.
    plaf::SetActive(card.buyBtn, !owned);
    plaf::SetActive(card.getBtn, owned && !claimed);
    plaf::SetActive(card.got, owned && claimed);
}

} // namespace

void zov_MonthlyCardView::Awake() {
    TableForm::Awake();
    GetCardId();
}

void zov_MonthlyCardView::GetCardId() {
    const std::vector<uint32_t> ids = DataRules::GetGlobalValueU32Vals(global_value_Id::CardsID);
    // A value with fewer than four entries leaves the remaining ids at 0: two entries set both
    // monthly cards and give 0 for the lifelong and privilege cards.
    auto at = [&ids](size_t i) { return i < ids.size() ? ids[i] : 0u; };
    monthlyCard_Id1 = at(0);
    monthlyCard_Id2 = at(1);
    lifelongCard_Id = at(2);
    privilegeCard_Id = at(3);
}

void zov_MonthlyCardView::OnReset() {
    TableForm::OnReset();
    GetMonthlyCardData1();
    GetMonthlyCardData2();
    GetLifeLongCardData();
    GetPrivilegeCardData();
}

// Draws either monthly card; the two inline wrappers in the header pass the matching widgets, list
// and id. The list is emptied first because the same member is filled again on each redraw.
void zov_MonthlyCardView::DrawMonthlyCard(CardItemData& card, CodeShare::UIItemDataList& list, uint32_t id) {
    list.clear();
    const auto& vip = Hero::Instance().m_VipManager;
    // Without a VIP manager the card counts as neither owned nor claimed, so it is drawn with its
    // buy button.
    const bool claimed = vip && vip->alreadyBuyVipPrivilegeList.count(id) > 0;
    const bool owned = vip && vip->m_MonthCards.count(id) > 0;
    ShowOwnership(card, owned, claimed);
    if (owned) {
        // An owned card shows one description, centred at x 0. Otherwise both show side by side at
        // x -42 and 42, so each branch must set the position of itemDes2 to undo the other.
        plaf::SetActive(card.itemDes1, false);
        Place(card.itemDes2, {0, -68, 0});
    } else {
        plaf::SetActive(card.itemDes1, true);
        Place(card.itemDes1, {-42, -68, 0});
        Place(card.itemDes2, {42, -68, 0});
        const CardArgs args = ArgsOf(id);
        const auto type = CodeShare::ParseDecimal<uint32_t>(args.first);
        const auto count = CodeShare::ParseDecimal<uint32_t>(args.second);
        // The preview item is made only when both fields parse as numbers and an item really comes
        // back; otherwise the list stays empty.
        if (type && count)
            if (auto item = Item::CreateGameItemData(*type, *count, true, true, static_cast<uint32_t>(-1))) list.push_back(item);
    }
    // Runs for owned cards too: binding the emptied list removes a preview left from before the
    // purchase.
    Bind(card.itemGrid, list);
    PixelPerfect(card.price);
}

void zov_MonthlyCardView::GetLifeLongCardData() {
    const auto& vip = Hero::Instance().m_VipManager;
    const bool owned = vip && vip->m_BuyCards.count(lifelongCard_Id) > 0;
    const bool claimed = vip && vip->alreadyBuyVipPrivilegeList.count(lifelongCard_Id) > 0;
    ShowOwnership(lifelongCard, owned, claimed);
    // This card has no item preview, so its grid is bound to an empty list.
    lifelongCard_List.clear();
    Bind(lifelongCard.itemGrid, lifelongCard_List);
    PixelPerfect(lifelongCard.price);
}

void zov_MonthlyCardView::GetPrivilegeCardData() {
    const auto& vip = Hero::Instance().m_VipManager;
    // This card has no claim step: got replaces the buy button as soon as the card is owned.
    const bool owned = vip && vip->m_BuyCards.count(privilegeCard_Id) > 0;
    plaf::SetActive(privilegeCard.got, owned);
    plaf::SetActive(privilegeCard.buyBtn, !owned);
    PixelPerfect(privilegeCard.price);
    const CardArgs args = ArgsOf(privilegeCard_Id);
    // The buttons are already set by now; a missing Purchase row only leaves the icon and amount
    // as they were.
    if (!args.found) return;
    if (plaf::Sprite* icon = privilegeCard.moneyIcon.Get()) {
        // A first field that is not a number asks for the icon of type 0.
        icon->spriteName = DataManager::GetChequeIconName(CodeShare::ParseDecimal<uint32_t>(args.first).value_or(0));
        icon->MarkAsChanged();
    }
    plaf::SetText(privilegeCard.moneyCount, DataManager::GetText4UI(kTextMoneyCount, {args.second}));
}

void zov_MonthlyCardView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::VIP_CARD_REFRESH) Dirty(false);
}

// The claim has no message yet: the session's call sends nothing and the panel stays.
void zov_MonthlyCardView::GetReward(uint32_t id) {
    if (GameSession* session = GameSession::Instance()) session->SendGetVipPrivilege(id);
}

// Each message name picks the id stored by GetCardId. The privilege card has a buy message but no
// claim message, and an unknown name returns false to show it was not handled.
bool zov_MonthlyCardView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBuyMonthlyCard1") OrderFlow::Buy(monthlyCard_Id1);
    else if (message == "OnClickBuyMonthlyCard2") OrderFlow::Buy(monthlyCard_Id2);
    else if (message == "OnClickBuyLifeLongCard") OrderFlow::Buy(lifelongCard_Id);
    else if (message == "OnClickBuyPrivilegeCard") OrderFlow::Buy(privilegeCard_Id);
    else if (message == "OnClickGetMonthlyCardReward1") GetReward(monthlyCard_Id1);
    else if (message == "OnClickGetMonthlyCardReward2") GetReward(monthlyCard_Id2);
    else if (message == "OnClickGetLifeLongCardReward") GetReward(lifelongCard_Id);
    else return false;
    return true;
}
