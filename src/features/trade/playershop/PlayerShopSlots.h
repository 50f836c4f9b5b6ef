// The cells of the player-shop lists: an offer of another player's shelf (`PlayerShopBuySlot`)
// and of the own shelf (`PlayerShopSellSlot`, whose empty record is the add cell). Both show
// the offer's first item with its name and the four prices, each with its currency's icon.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class PlayerShopSellInfo;
class qir_GameItemSlot;
namespace plaf {
class GameObject;
class Label;
}

class PlayerShopOfferSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<qir_GameItemSlot> m_itemSlot;
    // Each pair holds an icon sprite and a count label below it.
    plaf::Ref<plaf::GameObject> m_goldPair, m_diamondPair, m_blessingGemPair, m_soulGemPair;

    std::shared_ptr<PlayerShopSellInfo> offer;

protected:
    // The record as an offer (none for another record); with one, the item cell and the prices.
    void ShowOffer();
};

class PlayerShopBuySlot : public PlayerShopOfferSlot {
public:
    // Text 13100 for a bundle of several items, else 13101.
    static constexpr uint32_t kBundleText = 13100, kSingleText = 13101;

    plaf::Ref<plaf::Label> m_selltype;

    void OnReset() override;
    // The tips of the offer's first item, with no action.
    void OnClickShowItemTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class PlayerShopSellSlot : public PlayerShopOfferSlot {
public:
    plaf::Ref<plaf::GameObject> m_sellBundle, m_addObj, m_showObj;

    void OnReset() override;
};
