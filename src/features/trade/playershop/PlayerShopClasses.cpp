/*
 * Tells the component factory which player-shop classes exist and which of their members can be
 * filled by name. Each class is registered under a string, then gets the fields of its base
 * through a shared helper, then its own. A field is a pair of a text key and a member pointer.
 * Register() is the single entry point and has to run before a template that names one of these
 * classes is built.
 */
#include "features/trade/playershop/PlayerShopClasses.h"

#include "features/items/cells/qir_GameItemSlot.h"
#include "features/trade/playershop/PlayerShopBuyView.h"
#include "features/trade/playershop/PlayerShopForm.h"
#include "features/trade/playershop/PlayerShopSellView.h"
#include "features/trade/playershop/PlayerShopSlots.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"

namespace {

// A template because each slot class has its own Builder type. The member pointers are taken
// through PlayerShopOfferSlot, so one list serves both the buying and the selling slot.
template <class T> void OfferSlotFields(plaf::ComponentFactory::Builder<T>& b) {
    CodeShare::ItemSlotFields(b);
    using S = PlayerShopOfferSlot;
    // The key is plain text that the compiler does not compare with the member. Renaming a member
    // alone still compiles and leaves the old key in force.
    b.Field("m_itemSlot", &S::m_itemSlot)
        .Field("m_goldPair", &S::m_goldPair)
        .Field("m_diamondPair", &S::m_diamondPair)
        .Field("m_blessingGemPair", &S::m_blessingGemPair)
        .Field("m_soulGemPair", &S::m_soulGemPair);
}

void RegisterBuyView(plaf::ComponentFactory& factory) {
    auto b = factory.Register<PlayerShopBuyView>("PlayerShopBuyView");
    CodeShare::TableFormFields(b);
    using V = PlayerShopBuyView;
    // Covers every plaf::Ref member the view declares. The seller, the offers and the currency ids
    // are left out because the view sets them itself at run time. A grid missing from this list
    // would stay unset, and ShopBuyBind() would pass over it without a message.
    b.Field("ItemGrid", &V::ItemGrid)
        .Field("BuyItemGrid", &V::BuyItemGrid)
        .Field("BuyPanel", &V::BuyPanel)
        .Field("GoldNum", &V::GoldNum)
        .Field("BlessNum", &V::BlessNum)
        .Field("SoulNum", &V::SoulNum)
        .Field("DiamondNum", &V::DiamondNum)
        .Field("ItemNum", &V::ItemNum)
        .Field("ShopName", &V::ShopName)
        .Field("ItemQuality", &V::ItemQuality)
        .Field("ItemIcon", &V::ItemIcon)
        .Field("OwnDiamond", &V::OwnDiamond)
        .Field("OwnBless", &V::OwnBless)
        .Field("OwnSoul", &V::OwnSoul)
        .Field("OwnGold", &V::OwnGold);
}

void RegisterSellView(plaf::ComponentFactory& factory) {
    auto b = factory.Register<PlayerShopSellView>("PlayerShopSellView");
    CodeShare::TableFormFields(b);
    using V = PlayerShopSellView;
    // Key and member are spelled alike throughout, including itemDownPanel with its small first
    // letter and SouldNum. A change to one of these keys has to be made in the templates as well.
    b.Field("m_shopName", &V::m_shopName)
        .Field("m_sellItemGrid", &V::m_sellItemGrid)
        .Field("m_haveItemGrid", &V::m_haveItemGrid)
        .Field("m_haventSellHint", &V::m_haventSellHint)
        .Field("m_openSellObj", &V::m_openSellObj)
        .Field("m_closeSellObj", &V::m_closeSellObj)
        .Field("m_countInputPanel", &V::m_countInputPanel)
        .Field("m_inputItemName", &V::m_inputItemName)
        .Field("m_countInput", &V::m_countInput)
        .Field("m_needSellPanel", &V::m_needSellPanel)
        .Field("m_needSellGrid", &V::m_needSellGrid)
        .Field("m_needSellGold", &V::m_needSellGold)
        .Field("m_needSellDiamond", &V::m_needSellDiamond)
        .Field("m_needSellBlessGem", &V::m_needSellBlessGem)
        .Field("m_needSellSoulGem", &V::m_needSellSoulGem)
        .Field("m_singleSellToggle", &V::m_singleSellToggle)
        .Field("itemDownPanel", &V::itemDownPanel)
        .Field("ItemDownGrid", &V::ItemDownGrid)
        .Field("DiamondNum", &V::DiamondNum)
        .Field("GoldNum", &V::GoldNum)
        .Field("BlessNum", &V::BlessNum)
        .Field("SouldNum", &V::SouldNum)
        .Field("ItemNum", &V::ItemNum)
        .Field("ItemQuality", &V::ItemQuality)
        .Field("ItemIcon", &V::ItemIcon);
}

} // namespace

void PlayerShopClasses::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // The form has no fields of its own to bind, since SetupArg() fills m_playerGuid and
        // m_arg. The braces end each builder's scope, which lets the blocks share the name b.
        auto b = factory.Register<PlayerShopForm>("PlayerShopForm");
        CodeShare::TableFormFields(b);
    }
    RegisterBuyView(factory);
    RegisterSellView(factory);
    {
        auto b = factory.Register<PlayerShopBuySlot>("PlayerShopBuySlot");
        // The shared offer fields go in first, and the lines after them add only what this slot
        // class has beyond those.
        OfferSlotFields(b);
        b.Field("m_selltype", &PlayerShopBuySlot::m_selltype);
    }
    {
        auto b = factory.Register<PlayerShopSellSlot>("PlayerShopSellSlot");
        OfferSlotFields(b);
        b.Field("m_sellBundle", &PlayerShopSellSlot::m_sellBundle)
            .Field("m_addObj", &PlayerShopSellSlot::m_addObj)
            .Field("m_showObj", &PlayerShopSellSlot::m_showObj);
    }
}
