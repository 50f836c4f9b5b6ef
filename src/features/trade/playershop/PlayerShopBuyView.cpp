/*
 * Loads a seller's offers, shows the chosen one in a purchase panel and sends the purchase.
 * SetupArg() has to run before OnOpen(), which asks for the offers of the seller it set. Replies
 * arrive later through callbacks that look the view up again, and each one fills a record list
 * that is then bound to its grid. A selection in the offer grid leads to OnClickBuy(), whose
 * itemID is what OnClickConfirmBuy() sends.
 */
#include "features/trade/playershop/PlayerShopBuyView.h"

#include <string>
#include <utility>

#include "data/ChequeType.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "features/trade/playershop/PlayerShopOfferView.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/MarkupEscape.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace {

// The grid is given the address of the list and not a copy, so the lists passed in are members of
// the view and not locals. A grid that is not set is skipped.
void ShopBuyBind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& records) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&records);
}

} // namespace

void PlayerShopBuyView::Awake() {
    TableForm::Awake();
    const PlayerShopOfferView::Currencies ids = PlayerShopOfferView::ReadCurrencies();
    goldType = ids.gold;
    DiamondItemId = ids.diamond;
    blessGemItemId = ids.blessGem;
    soulGemItemId = ids.soulGem;
    // The handler is registered once here and stays in place, so mBuyOnSelect decides whether a
    // selection counts. Selections made while the view is closed do nothing.
    ItemPageGrid::OnSelect(ItemGrid.Get(), *this, [this](CodeShare::UIItemSlot* cell) {
        if (mBuyOnSelect) OnClickBuy(cell);
    });
}

// Each argument is read on its own, and one that is absent leaves its field as it was.
void PlayerShopBuyView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    if (const auto* owner = CodeShare::ArgAs<ObjGUID>(p->mArg0)) objGUID = *owner;
    // The name is text from another player, so it is escaped to keep markup in it from being
    // interpreted by the label.
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg1)) plaf::SetText(ShopName, EscapeMarkup(*name));
    if (const auto* given = CodeShare::ArgAs<std::shared_ptr<Player>>(p->mArg2)) {
        player = *given;
        // Comes after the name argument, so the player's own label wins. A null player leaves the
        // label set above.
        SetShopName();
    }
}

void PlayerShopBuyView::OnOpen() {
    TableForm::OnOpen();
    mBuyOnSelect = true;
    GetShopInfo();
    SetOwnMoney();
}

void PlayerShopBuyView::OnClose() {
    TableForm::OnClose();
    mBuyOnSelect = false;
    // With the player dropped, SellerGuid() falls back to objGUID until a player is given again.
    player = nullptr;
    playerShopSellInfos.clear();
}

ObjGUID PlayerShopBuyView::SellerGuid() const { return player ? player->Guid() : objGUID; }

void PlayerShopBuyView::GetShopInfo() {
    playerUID = SellerGuid().UID();
    // The reply can come after the view is destroyed. The callback therefore holds a reference
    // that it tests, and not a bare this.
    const plaf::Ref<PlayerShopBuyView> self(this);
    PlayerShopManager::Instance().SendGetShopInfo(playerUID, [self](Offers offers) {
        PlayerShopBuyView* view = self.Get();
        if (!view) return;
        view->playerShopSellInfos = std::move(offers);
        view->ResetSellItemGrid();
    });
}

void PlayerShopBuyView::ResetSellItemGrid() {
    // The whole list is replaced, so a seller with no offers left gets an empty grid.
    mOfferRecords.assign(playerShopSellInfos.begin(), playerShopSellInfos.end());
    ShopBuyBind(ItemGrid, mOfferRecords);
}

void PlayerShopBuyView::SetOwnMoney() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(OwnDiamond, hero.GetHaveChequeString(static_cast<ChequeType>(DiamondItemId)));
    plaf::SetText(OwnGold, hero.GetHaveChequeString(static_cast<ChequeType>(goldType)));
    const ItemStorage* storage = hero.GetItemStorage();
    // Gems are counted as items in the hero's storage, while gold and diamonds above come as
    // ready-made cheque strings. Without a storage the label reads 0.
    auto amount = [storage](uint32_t itemId) { return std::to_string(storage ? storage->GetItemAmount(itemId, 0, 0xFFFFFFFFu) : 0); };
    plaf::SetText(OwnBless, amount(blessGemItemId));
    plaf::SetText(OwnSoul, amount(soulGemItemId));
}

void PlayerShopBuyView::SetShopName() {
    if (player) plaf::SetText(ShopName, PlayerShopOfferView::ShopLabelOf(*player));
}

void PlayerShopBuyView::OnClickBuy(CodeShare::UIItemSlot* cell) {
    const auto offer = cell ? cell->GetItemData<PlayerShopSellInfo>() : nullptr;
    // An empty cell carries no offer, and selecting it leaves the panel and itemID untouched.
    if (!offer) return;
    playerBuyInfo.push_back(offer);
    itemID = offer->m_id;
    PlayerShopOfferView::ShowFace(*offer, ItemIcon, ItemQuality, ItemNum);
    PlayerShopOfferView::ShowPrices(*offer, {GoldNum, DiamondNum, BlessNum, SoulNum});
    plaf::SetActive(BuyPanel, true);
    ResetBuyItemGrid();
}

void PlayerShopBuyView::ResetBuyItemGrid() {
    // AppendItemRecords() adds to the list, so without the clearing every call would repeat the
    // earlier records.
    mBuyRecords.clear();
    for (const auto& offer : playerBuyInfo) PlayerShopOfferView::AppendItemRecords(*offer, mBuyRecords);
    ShopBuyBind(BuyItemGrid, mBuyRecords);
}

// The panel stays open until the reply arrives. Without a session no reply comes, and the panel
// remains as it is.
void PlayerShopBuyView::OnClickConfirmBuy() {
    const plaf::Ref<PlayerShopBuyView> self(this);
    PlayerShopManager::Instance().SendBuyShopItem(SellerGuid(), itemID, [self](bool) {
        PlayerShopBuyView* view = self.Get();
        if (!view) return;
        view->GetShopInfo();
        view->SetOwnMoney();
        plaf::SetActive(view->BuyPanel, false);
        view->playerBuyInfo.clear();
    });
}

void PlayerShopBuyView::OnClickCloseBuyPanel() {
    playerBuyInfo.clear();
    plaf::SetActive(BuyPanel, false);
}

// Climbs to the outermost parent table. For a view inside PlayerShopForm that is the form, and a
// view with no parent closes itself.
void PlayerShopBuyView::OnClickCloseBuyView() {
    // Inside the shop window the whole window closes.
    CodeShare::TableForm* root = this;
    while (CodeShare::TableForm* parent = root->GetParentTable()) root = parent;
    root->CloseSelf(true);
}

// The result tells the sender whether the message was one of the three handled here.
bool PlayerShopBuyView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickConfirmBuy") OnClickConfirmBuy();
    else if (message == "OnClickCloseBuyPanel") OnClickCloseBuyPanel();
    else if (message == "OnClickCloseBuyView") OnClickCloseBuyView();
    else return false;
    return true;
}
