// The store's goods cell: one goods entry with its prize cell and the shared goods marks.
#pragma once

#include <string_view>

#include "features/trade/store/GoodsCell.h"

class wupa_PracticePrizeSlot;

class wupa_StoreItemSlot : public GoodsCell {
public:
    plaf::Ref<wupa_PracticePrizeSlot> m_showItem;

    void OnReset() override;
    void OnClickCantBuy() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
