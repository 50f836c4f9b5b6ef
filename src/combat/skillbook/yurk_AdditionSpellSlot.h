// An item that grants spell points, as a list cell: the item with its bag count, its uses so
// far out of its lifetime limit (asked from the server on every redraw) and where it comes
// from; the exchange button uses one of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}
class ItemPrototype;
class NetBuffer;

class yurk_AdditionSpellData : public CodeShare::UIItemData {
public:
    yurk_AdditionSpellData(uint32_t id, std::string description, std::string from);
    // With a special cost: `costId` names the currency whose stand-in item type gives the name.
    yurk_AdditionSpellData(uint32_t id, std::string description, std::string from, uint32_t costId,
                           uint32_t costNum);

    std::string des;  // with a special cost, a format: {0} the cost's name, {1} its amount
    std::string source;
    uint32_t itemId = 0;
    const ItemPrototype* item = nullptr;
    const ItemPrototype* specialCostItem = nullptr;
    uint32_t specialCostNum = 0;
};

class yurk_AdditionSpellSlot : public CodeShare::UIItemSlot {
public:
    // The use-item request's container: the bag.
    static constexpr uint32_t kBagSlotType = 1;

    plaf::Ref<plaf::Sprite> m_Icon;
    plaf::Ref<plaf::Label> m_Count, m_name, m_Des, m_Source, m_CanGet;
    int32_t m_leftUseCount = 0;
    std::shared_ptr<yurk_AdditionSpellData> m_itemData;

    void OnClickExchange();
    void OnClickExchangeItem();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The use-count reply: the u32 used count first. A short reply is logged and changes nothing.
    void OnUseNumReply(NetBuffer& reply);

protected:
    void OnReset() override;

private:
    void RefreshData();
    void ResetShow();
};
