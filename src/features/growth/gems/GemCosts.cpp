/*
 * Turns parallel lists of ids and counts into one money amount and a list of item records, then
 * shows the money and checks the hero's holdings against both. Read has to run first, since
 * ShowMoney and the two checks work on the fields it fills. The checks change nothing the hero
 * holds: they answer true or false and, on a shortfall, open a prompt through PromptShort.
 */
#include "features/growth/gems/GemCosts.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {
// The bag index of a cost record: none.
constexpr uint32_t kNoBagIndex = std::numeric_limits<uint32_t>::max();
// The full count of a type in the bag.
constexpr uint32_t kFullCount = std::numeric_limits<uint32_t>::max();
} // namespace

bool GemCosts::Read(std::span<const uint32_t> ids, std::span<const uint32_t> counts, std::string_view what,
                    bool skipZeroCounts) {
    // Only the item records are emptied here; the money fields stay until a money entry overwrites
    // them, so the result tells the caller whether they are fresh.
    needItemList.clear();
    if (ids.size() != counts.size())
        plaf::Log::Warning(StringBuilderManager::Concat("gem costs ", what, ": ", std::to_string(ids.size()) + " ids and " +
                                                                                       std::to_string(counts.size()) +
                                                                                       " counts, the common part read"));
    bool money = false;
    const size_t common = std::min(ids.size(), counts.size());
    for (size_t i = 0; i < common; ++i) {
        const uint32_t id = ids[i], count = counts[i];
        if (skipZeroCounts && count == 0) continue;
        // With ids {3, 5000} and counts {200, 4}, the 3 is at most 22 and sets money type 3 with
        // amount 200, while 5000 becomes an item record of count 4, and the result is true.
        if (id <= kLastMoneyId) {
            needMoneyType = id;
            needMoneyCount = count;
            // An item without a record is left out of the list, so CheckNeedItemCount does not ask
            // for it.
            money = true;
        } else if (std::shared_ptr<CodeShare::UIGameItemData> record =
                       Item::CreateGameItemData(id, count, false, true, kNoBagIndex)) {
            needItemList.push_back(std::move(record));
        }
    }
    return money;
}

void GemCosts::ShowMoney(const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Label>& label) const {
    if (plaf::Sprite* sprite = icon.Get()) {
        sprite->spriteName = DataManager::GetChequeSpriteName(needMoneyType);
        // Setting spriteName is followed by MarkAsChanged so that the widget redraws with the new
        // icon.
        sprite->MarkAsChanged();
    }
    if (plaf::Label* amount = label.Get()) {
        amount->SetText(std::to_string(needMoneyCount));
        const bool enough = Hero::Instance().GetCheque(ChequeType::Gold) >= static_cast<int64_t>(needMoneyCount);
        ColorTools::SetLabelColorWhiteOrRed(amount, enough);
    }
}

bool GemCosts::CheckNeedMoneyCount() const {
    // The unsigned amount is widened to int64_t, so the comparison is signed on both sides and
    // large amounts keep their value.
    if (Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount)) return true;
    PromptShort(kMoneyShortText);
    return false;
}

bool GemCosts::CheckNeedItemCount() const {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    for (const CodeShare::UIItemDataPtr& entry : needItemList) {
        const auto* record = dynamic_cast<const CodeShare::UIGameItemData*>(entry.get());
        // Entries that are not game item records, or that carry no item, are passed over and do
        // not fail the check.
        if (!record || !record->pItem) continue;
        // Without a storage the hero counts as holding 0, so any cost item with a count above 0 is
        // a shortfall.
        const uint32_t held = storage ? storage->GetItemAmount(record->pItem->GetItemTypeID(), 0, kFullCount) : 0;
        if (held >= record->pItem->GetItemAmount()) continue;
        PromptShort(kItemsShortText);
        return false;
    }
    return true;
}

void GemCosts::PromptShort(uint32_t text) const {
    // The operation text is looked up first and then put into the shortfall text as its {0}, so
    // one prompt text serves all the gem windows.
    PromptBoxMgr::PopPromtpBubblingBox(
        StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(text), {FormatArg(TextHooks::ClientText(mOperationText))},
                                               "gem shortfall text"),
        true);
}
