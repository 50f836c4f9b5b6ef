// The buying view "PlayerShopBuyView" of another player's shop, live or offline: the shop's
// offers, the chosen offer's items and prices in the purchase panel, and the buyer's own money.
// A purchase, whatever its result, reloads the offers and the money.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Player;
class PlayerShopSellInfo;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class PlayerShopBuyView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using Offers = std::vector<std::shared_ptr<PlayerShopSellInfo>>;

    plaf::Ref<CodeShare::UIItemGrid> ItemGrid, BuyItemGrid;
    plaf::Ref<plaf::GameObject> BuyPanel;
    plaf::Ref<plaf::Label> GoldNum, BlessNum, SoulNum, DiamondNum, ItemNum, ShopName;
    plaf::Ref<plaf::Sprite> ItemQuality, ItemIcon;
    plaf::Ref<plaf::Label> OwnDiamond, OwnBless, OwnSoul, OwnGold;

    std::shared_ptr<Player> player;
    ObjGUID objGUID;
    uint32_t playerUID = 0;
    uint32_t itemID = 0;
    uint32_t goldType = 0, DiamondItemId = 0, blessGemItemId = 0, soulGemItemId = 0;
    Offers playerShopSellInfos;
    Offers playerBuyInfo;

    // Argument 0: the owner's ObjGUID; 1: the shop name; 2: the owner's Player (its shop name
    // is shown then).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    void GetShopInfo();
    void SetOwnMoney();
    void SetShopName();
    void OnClickBuy(CodeShare::UIItemSlot* cell);
    void OnClickConfirmBuy();
    void OnClickCloseBuyPanel();
    void OnClickCloseBuyView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void ResetSellItemGrid();
    void ResetBuyItemGrid();
    // The seller: the given player's id, else the owner's id of argument 0.
    ObjGUID SellerGuid() const;

    CodeShare::UIItemDataList mOfferRecords, mBuyRecords;
    // Set while open: the offer grid's selection buys.
    bool mBuyOnSelect = false;
};
