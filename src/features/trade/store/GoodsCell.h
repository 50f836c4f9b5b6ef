// What the two goods cells (the store's and the NPC shop's) share: the goods entry, its
// paying currency or item with the bound-gold lock, prices, limit and left stock, the on-sale
// mark and the requirement or sold-out label. A goods cell redraws in the frame after any
// successful purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class MPEventArgs;
class stShopItem;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class GoodsCell : public CodeShare::UIItemSlot {
public:
    // Template widgets; a missing one skips its step.
    plaf::Ref<plaf::Label> m_itemName, m_originalCost, m_nowCost, m_leftCountDes, m_leftCount, m_lvReq, m_lblSellOut;
    plaf::Ref<plaf::GameObject> m_onSellObj;
    plaf::Ref<plaf::Sprite> moneyIcon1, moneyIcon2, mlock;
    std::shared_ptr<stShopItem> m_itemData;

    void OnEventHandler(const MPEventArgs& e);
    // A price text of more than 8 characters, broken after the eighth.
    static std::string BreakPrice(uint32_t price);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    // The shared steps for `goods`. The requirement label gets the level text when the level
    // is low, and with `levelTextOnlyWithCurrency` only when the currency requirement holds too.
    void DrawOffer(const stShopItem& goods, bool levelTextOnlyWithCurrency);
};
