/*
 * Adds a price to the count input: LimitValue caps the count by what the player owns, and
 * RealSetValue refreshes the labels for the owned amount and the cost. Both take the amount from
 * Owned. A new paying kind or price passes the current count through SetValue again, so that it is
 * checked against the new terms.
 */
#include "ui/widgets/UIShopCountInput.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/ColorTools.h"

namespace CodeShare {

uint32_t UIShopCountInput::Owned() const {
    if (m_costType >= kFirstItemCostType) return AskHook(ItemPort::Get().GetItemAmount, 0u, m_costType, 0u, -1);
    return static_cast<uint32_t>(AskHook(HeroPort::Get().GetCheque, int64_t{0}, m_costType));
}

bool UIShopCountInput::LimitValue(uint64_t& value) {
    // The general limits come first, so the price cap works on a count that already obeys them.
    bool changed = UIItemCountInput::LimitValue(value);
    uint64_t owned = Owned();
    // value * price > owned, without the product's overflow.
    if (m_unitPrice > 0 && value > owned / m_unitPrice) {
        // Owning 100 at a price of 30 gives 100 / 30 = 3. Owning 20 gives 0, which is raised to 1;
        // that one piece cannot be paid, and RealSetValue then marks its cost of 30 as too high.
        value = std::max<uint64_t>(owned / m_unitPrice, 1);
        return true;
    }
    return changed;
}

void UIShopCountInput::RealSetValue(uint64_t value) {
    UIItemCountInput::RealSetValue(value);
    uint32_t owned = Owned();
    if (plaf::Label* have = m_haveMoney.Get())
        have->SetText(m_costType >= kFirstItemCostType ? std::to_string(owned)
                                                       : AskHook(HeroPort::Get().GetHaveChequeString, std::string(),
                                                                 m_costType, false));
    if (plaf::Label* cost = m_costMoney.Get()) {
        // The 64-bit count makes this a 64-bit product, so a total beyond 32 bits still compares
        // correctly with the owned amount.
        uint64_t total = value * m_unitPrice;
        cost->SetText(std::to_string(total));
        ColorTools::SetLabelColorGreenOrRed(cost, owned >= total);
    }
}

void UIShopCountInput::costType(uint32_t value) {
    m_costType = value;
    for (const auto& icon : m_moneyIcon)
        if (plaf::Sprite* s = icon.Get()) DataManager::SetChequeOrItemIcon(value, s, true);
    SetValue(CurValue());
}

void UIShopCountInput::unitPrice(uint32_t value) {
    // A price of 0 switches the cap off in LimitValue, which also avoids a division by zero there.
    m_unitPrice = value;
    SetValue(CurValue());
}

} // namespace CodeShare
