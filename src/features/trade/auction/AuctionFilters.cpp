/*
 * Fills the cells of the buying view's filter lists. On reset each list cell runs the base reset,
 * fetches its typed record and writes the matching caption, and it leaves the caption alone when
 * there is no record. QualityName is shared with the view, so the cell and the chosen filter show
 * the same words.
 */
#include "features/trade/auction/AuctionFilters.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/ColorTools.h"

namespace {

constexpr uint32_t kTextAllQualities = 5991, kTextPhase = 6393;
constexpr uint32_t kTextAllSellTypes = 7303, kTextSingleSell = 13101, kTextBundleSell = 13100;
constexpr uint32_t kTextAscending = 13120, kTextDescending = 13121;

} // namespace

std::string AuctionFilters::QualityName(uint32_t quality) {
    // This test comes before the cast, because the all-values marker is not a quality.
    if (quality == kTradeBackAllValues) return DataManager::GetText4UI(kTextAllQualities);
    return DataManager::GetColorNameByQuality(static_cast<ItemQuality>(quality));
}

void TradeBackBuySlot::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(nLblName, CategoryName());
}

void TradeBackItemSubTypeSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TradeBackBuyData>();
    // Both numbers are needed, since the sub type is looked up within its big type.
    if (data) plaf::SetText(subTypeLbl, DataManager::GetTradeBackSmallTabName(data->typeId, data->subType));
}

void TradeBackItemTypeSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TradeBackItemType>();
    if (data) plaf::SetText(itemTypeLbl, DataManager::GetTradeBackBigTabName(data->typeId));
}

void TradeBackSearchItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // The mark goes off before the record is checked, so a refilled cell starts unmarked even when
    // it has no record.
    plaf::SetActive(selectObj, false);
    data = GetItemData<ItemQualityData>();
    if (!data) return;
    plaf::Label* label = colorName.Get();
    if (!label) return;
    label->SetText(AuctionFilters::QualityName(data->itemQuality));
    // The all-values entry takes the white text colour, as it has no item quality to look up.
    label->color = data->itemQuality == kTradeBackAllValues ? ColorTools::GetColorByColorType(CommonColorType::Quality_White)
                                                            : Item::GetItemQualityTextColor(data->itemQuality);
}

void TradeBackSearchItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    // The mark only shows the choice; TradeBackBuyView::OnSelectSearchItem keeps the matching list
    // of qualities by the same toggling.
    if (plaf::GameObject* mark = selectObj.Get()) mark->SetActive(!mark->ActiveSelf());
}

void TradeBackPhaseItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<ItemPhaseData>();
    // The phase number is passed as the argument of the text, so phase 3 is shown through the same
    // text as phase 0.
    if (data) plaf::SetText(phaseLbl, DataManager::GetText4UI(kTextPhase, {data->itemPhase}));
}

void TradeBackSellTypeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<ItemSellTypeData>();
    if (!data) return;
    // A value outside 0 to 2 leaves the label as it was.
    switch (data->itemSellType) {
    case 0: plaf::SetText(sellTypeLbl, DataManager::GetText4UI(kTextAllSellTypes)); break;
    case 1: plaf::SetText(sellTypeLbl, DataManager::GetText4UI(kTextSingleSell)); break;
    case 2: plaf::SetText(sellTypeLbl, DataManager::GetText4UI(kTextBundleSell)); break;
    default: break;
    }
}

void TradeBackItemPriceTypeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<ItemPriceRankTypeData>();
    if (!data) return;
    // A rank other than 0 or 1 changes nothing.
    if (data->rankType == 1) plaf::SetText(priceTypeLbl, DataManager::GetText4UI(kTextAscending));
    else if (data->rankType == 0) plaf::SetText(priceTypeLbl, DataManager::GetText4UI(kTextDescending));
}
