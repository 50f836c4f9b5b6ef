/*
 * Draws one hole row: takes the cell's gem item, builds its attribute text from the gem table,
 * joins it to the item name and sets the numbered line on the label. The texts are built even when
 * the label is missing; the colour and the line are then left out.
 */
#include "features/growth/gems/HoleItemDataSlot.h"

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GemRows.h"
#include "features/items/Item.h"
#include "platform/ui/Widget.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"

namespace {
constexpr uint32_t kHoleText = 10468;       // {0} the hole's number, {1} what it holds
constexpr uint32_t kEmptyHoleText = 10469;  // an empty hole
// The colour of a hole that holds a gem.
constexpr plaf::UiColor kGemColor{212 / 255.0f, 185 / 255.0f, 99 / 255.0f, 1};
} // namespace

void HoleItemDataSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<Item>();
    // The text below is built by appending, so a cell used again would otherwise keep the previous
    // gem's attributes.
    attDes.clear();
    plaf::Label* label = holeDes.Get();
    if (data) {
        if (const FluorescentGemAtt* row = DBMgr::Instance().tblFluorescentGemAtt->GetEntry(data->GetItemTypeID())) {
            // Types and values are paired up to the shorter list: 3 types and 2 values give 2
            // pairs. A value of 0 adds no text.
            const size_t count = std::min(row->attType.size(), row->attValue.size());
            for (size_t i = 0; i < count; ++i)
                if (row->attValue[i] != 0)
                    attDes += AttrToStringTools::FormatStrNameAndValueByString("({0}+{1})", row->attType[i], row->attValue[i]);
        }
        itemDes = DataManager::GetItemName(data->GetItemTypeID()) + attDes;
        if (label) label->color = kGemColor;
    } else {
        itemDes = TextHooks::ClientText(kEmptyHoleText);
        // The colour is set in both branches because the label keeps the one from the cell's
        // previous record.
        if (label) label->color = ColorTools::GetColorByColorType(CommonColorType::Quality_White);
    }
    // nIndex counts from 0 and the shown hole number from 1, so index 0 reads as hole 1.
    if (label)
        label->SetText(StringBuilderManager::FormatArgsOrKeep(
            TextHooks::ClientText(kHoleText), {FormatArg(static_cast<int64_t>(nIndex) + 1), FormatArg(itemDes)}, "hole text"));
}
