// The count field of buy windows: it shows the cost of the count and what the player owns
// of the paying currency or item, colours the cost red when it cannot be paid, and lowers
// the count to what the player can pay (at least 1).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/UIItemCountInput.h"

namespace CodeShare {

class UIShopCountInput : public UIItemCountInput {
public:
    // Paying kinds below this are currencies (ChequeType), the others item type ids.
    static constexpr uint32_t kFirstItemCostType = 23;

    plaf::Ref<plaf::Label> m_costMoney;
    plaf::Ref<plaf::Label> m_haveMoney;
    std::vector<plaf::Ref<plaf::Sprite>> m_moneyIcon;

    bool LimitValue(uint64_t& value) override;
    // The buttons keep the visibility their template gives them.
    void RefreshBtnInfo() override {}
    void RealSetValue(uint64_t value) override;

    uint32_t costType() const { return m_costType; }
    void costType(uint32_t value);
    uint32_t unitPrice() const { return m_unitPrice; }
    void unitPrice(uint32_t value);

private:
    // What the player owns of the paying kind, cut to 32 bits.
    uint32_t Owned() const;

    uint32_t m_costType = 0;
    uint32_t m_unitPrice = 0;
};

} // namespace CodeShare
