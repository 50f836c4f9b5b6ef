/*
 * Prepares the count entry for chosen goods, shows how much of the paying means the hero owns, and
 * buys through the callback of the buy argument. The owned amount is looked up by the cost type
 * stored in the count entry, so that preparation comes first.
 */
#include "features/trade/store/GoodsBuying.h"

#include <string>

#include "features/items/ItemStorage.h"
#include "features/trade/store/GoodsDetailText.h"
#include "features/trade/store/StoreItemDetails.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/wupa_StoreBuyForm.h"
#include "platform/ui/Controls.h"
#include "ui/widgets/UIShopCountInput.h"
#include "world/Hero.h"

namespace GoodsBuying {

void PrepareCountEntry(CodeShare::UIShopCountInput* input, const stShopItem& entry) {
    if (!input) return;
    input->maxValue(GoodsDetailText::StackOf(entry.m_itemId));
    input->minValue(1);
    input->SetValue(1);
    input->costType(entry.m_costType);
    input->unitPrice(entry.m_originalCost);
}

void RefreshCostGold(CodeShare::UIShopCountInput* input) {
    plaf::Label* have = input ? input->m_haveMoney.Get() : nullptr;
    if (!have) return;
    const uint32_t type = input->costType();
    // From this bound on, the cost type is itself the item id to count in the bag; without a
    // storage the label shows 0.
    if (type >= CodeShare::UIShopCountInput::kFirstItemCostType) {
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        have->SetText(std::to_string(storage ? storage->GetItemAmount(type, 0, 0xFFFFFFFFu) : 0));
    } else {
        have->SetText(Hero::Instance().GetHaveChequeString(static_cast<ChequeType>(type)));
    }
}

void Buy(const std::shared_ptr<stShopItem>& entry, const plaf::InputField* typed) {
    if (!entry) return;
    wupa_StoreBuyForm::BuyArg arg(entry);
    arg.buyCount = 1;
    // A read count of 5 buys 5, while 0, 1 or unreadable text leaves the count at 1.
    if (typed)
        if (const auto count = StoreItemDetails::ReadCount(typed->Value()); count && *count > arg.buyCount) arg.buyCount = *count;
    if (arg.m_onlyCountCallBack) arg.m_onlyCountCallBack(arg.buyCount);
}

} // namespace GoodsBuying
