// The goods cell: one goods entry with its prize cell, prices in the paying currency or item,
// the limit and left stock, the on-sale mark, and the requirement or sold-out label. It redraws
// in the frame after any successful purchase.
#pragma once

#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class MPEventArgs;
class stShopItem;
class wupa_PracticePrizeSlot;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class wupa_StoreItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_itemName, m_originalCost, m_nowCost, m_leftCountDes, m_leftCount, m_lvReq, m_lblSellOut;
    plaf::Ref<plaf::GameObject> m_onSellObj;
    plaf::Ref<plaf::Sprite> moneyIcon1, moneyIcon2, mlock;
    plaf::Ref<wupa_PracticePrizeSlot> m_showItem;
    std::shared_ptr<stShopItem> m_itemData;

    void OnReset() override;
    void OnEventHandler(const MPEventArgs& e);
    void OnClickCantBuy() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // A price text of more than 8 characters, broken after the eighth.
    static std::string BreakPrice(uint32_t price);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
