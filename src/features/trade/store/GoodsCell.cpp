/*
 * Draws what the goods cells of both shops have in common and keeps it current. From creation to
 * destruction the cell listens on the event bus and marks itself dirty when the shop data is
 * refreshed.
 */
#include "features/trade/store/GoodsCell.h"

#include <vector>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/trade/store/stShopItem.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kBindGold = 12;
constexpr uint32_t kFirstItemCost = 100;
constexpr uint32_t kTextLevelReq = 2307;  // StoreView_LevelReq

} // namespace

void GoodsCell::OnCreated() {
    UIItemSlot::OnCreated();
    // The handler captures this cell, so it is registered under the cell as owner and
    // `OnDestroyed` must remove it by the same key.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { OnEventHandler(e); });
}

void GoodsCell::OnDestroyed() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    UIItemSlot::OnDestroyed();
}

void GoodsCell::OnEventHandler(const MPEventArgs& e) {
    if (e.Type == MPETypes::RefreshShopItemData) Dirty(false);
}

std::string GoodsCell::BreakPrice(uint32_t price) {
    const std::string text = std::to_string(price);
    // 1234567890 becomes 12345678 and, on the next line, 90. A 32-bit price has at most ten
    // digits, so two lines are enough.
    return text.size() > 8 ? text.substr(0, 8) + "\n" + text.substr(8) : text;
}

void GoodsCell::DrawOffer(const stShopItem& goods, bool levelTextOnlyWithCurrency) {
    DataManager::SetChequeOrItemIcon(goods.m_costType, moneyIcon1.Get(), false);
    DataManager::SetChequeOrItemIcon(goods.m_costType, moneyIcon2.Get(), false);
    plaf::SetActive(mlock, goods.m_costType == kBindGold);

    // Prices paid with an item are broken over two lines when long; a currency price stays on one
    // line and the current-price label is left untouched here.
    if (goods.m_costType >= kFirstItemCost) {
        plaf::SetText(m_originalCost, BreakPrice(goods.m_originalCost));
        plaf::SetText(m_nowCost, BreakPrice(goods.m_nowCost));
    } else {
        plaf::SetText(m_originalCost, std::to_string(goods.m_originalCost));
    }
    const std::vector<std::string> counts = goods.GetSellCountStr();
    // Relies on the list holding at least two texts, the caption first and the count second.
    plaf::SetText(m_leftCountDes, counts[0]);
    plaf::SetText(m_leftCount, counts[1]);
    plaf::SetActive(m_onSellObj, goods.m_nowCost != goods.m_originalCost);

    const Hero& hero = Hero::Instance();
    const bool levelLow = hero.GetLevel() < static_cast<int32_t>(goods.m_levelReq);
    const auto [key, value] = goods.m_reputationReq;
    // A key of 0 means that the goods have no currency requirement.
    const bool currencyOk = key == 0 || hero.GetIsMoneyEnough(key, value);
    plaf::SetActive(m_lvReq, levelLow || !currencyOk);
    // Sold out shows only when both requirements hold, so it never appears together with the
    // requirement label.
    plaf::SetActive(m_lblSellOut, goods.m_shopStock.m_leftStock() == 0 && !levelLow && currencyOk);
    // If only the currency falls short, the label is shown but its text is not written here.
    if (levelLow && (currencyOk || !levelTextOnlyWithCurrency))
        plaf::SetText(m_lvReq, DataManager::GetText4UI(kTextLevelReq, {goods.m_levelReq}));
}
