/*
 * Fills the wheel page's list lines from their data records and switches the sprites of the wheel
 * cells. Each OnReset here runs the base reset first, then asks GetItemData for its own record
 * type and returns early when there is none. The two prize cells copy item and count out of the
 * record before calling SetIconAndQuality, which draws from the copied item; a click uses the same
 * copy for the tips.
 */
#include "features/commerce/welfare/RotaryCells.h"
#include "features/commerce/welfare/WelfareWidgets.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSourceRows.h"
#include "features/items/Item.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/text/MarkupEscape.h"

namespace {

constexpr uint32_t kItemClassEquip = 1;
constexpr float kHideTurnSeconds = 0.1f;
// RotaryLogSlot draws entries with index -3, -2 and -1 in red; 0 and above keep the label's own
// colour.
constexpr int32_t kRedLogIndexFrom = -3;  // the last three entries of the first list

void ShowAll(const std::vector<plaf::Ref<plaf::Sprite>>& sprites, bool on) {
    for (const auto& sprite : sprites)
        if (plaf::Sprite* s = sprite.Get()) s->GetGameObject()->SetActive(on);
}

} // namespace

void RotaryCell::ShowEff(EffType type, bool on) {
    if (type == EffType::turn || type == EffType::all) ShowAll(turnEff, on);
    if (type == EffType::select || type == EffType::all) ShowAll(seletEff, on);
}

// The delayed call switches off only the turn sprites, so a select effect lit on the same cell
// stays.
void RotaryCell::HideEffAni() {
    Invoke("HideEffAni", kHideTurnSeconds, [this] { ShowEff(EffType::turn, false); });
}

// A null item, or one that is not an Item, fails the cast and returns early with the previous
// icon, frame and name still in place.
void RotaryItemSlot::SetIconAndQuality() {
    const auto* shown = dynamic_cast<const Item*>(item.get());
    const ItemPrototype* proto = shown ? shown->GetItemProto() : nullptr;
    if (!proto) return;
    wupa_PracticePrizeSlot::ShowModelOrIcon(model.Get(), icon.Get(), *shown, *proto);
    // Equipment takes its frame from this item's own quality, other classes from the prototype;
    // the name's colour uses the prototype's quality in both cases.
    const uint32_t grade = shown->GetItemClass() == kItemClassEquip ? shown->GetQuality() : proto->itemQuality;
    welfareui::SetSprite(quality, DataManager::GetQualitySpriteName(grade));
    plaf::SetText(itemName, DataManager::GetItemQualityStringColor(shown->ItemName(), proto->itemQuality));
}

void RotaryItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    if (!item) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

void LotterySlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<LotterySlotData>();
    if (!data) return;
    item = data->item;
    count = data->itemnum;
    SetIconAndQuality();
    if (itemNum && count != 0) SetItemNum(count);
}

void LotterySlot::SetItemNum(uint32_t num) {
    plaf::Label* label = itemNum.Get();
    if (!label) return;
    label->GetGameObject()->SetActive(num != 0);
    if (num != 0) label->SetText(std::to_string(num));
}

void RankAwardSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<RankSlotData>();
    if (!data) return;
    item = data->item;
    count = data->itemnum;
    SetIconAndQuality();
    plaf::SetText(itemNum, std::to_string(count));
}

void RightRankSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<RightRankSlotData>();
    if (!data) return;
    plaf::SetText(RankNum, std::to_string(data->ranknum));
    plaf::SetText(PlayerName, EscapeMarkup(data->playername));
    plaf::SetText(IntegralNum, std::to_string(data->integralnum));
    // Ranks 1 to 3 show a medal sprite instead of the number: rank 2 gives "ranking_2", rank 4
    // shows the text "4".
    const bool medal = data->ranknum >= 1 && data->ranknum <= 3;
    plaf::SetActive(NumIcon, medal);
    plaf::SetActive(RankNum, !medal);
    if (medal) welfareui::SetSprite(NumIcon, "ranking_" + std::to_string(data->ranknum));
    welfareui::SetSprite(_BG, data->ranknum == 1 ? "txtSelectBg" : "txtBg");
}

void RotaryLogSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<LogData>();
    if (!data) return;
    playerGuid = ObjGUID::GetGuidFromLowGuid4Player(data->playerid);
    const LotteryProps* row = DBMgr::Instance().tblLotteryProps->GetEntry(data->ltteryid);
    plaf::Label* label = label_Log.Get();
    if (!row || !label) return;
    // The player name is escaped because the label reads markup such as the colour tag below;
    // brackets in a name would otherwise be taken as formatting.
    std::string text = DataManager::GetText4UI(kLogText, {FormatArg(EscapeMarkup(data->playername)),
                                                          FormatArg(DataManager::GetItemName(row->itemTypeID)),
                                                          FormatArg(std::to_string(row->itemNum))});
    if (data->index >= kRedLogIndexFrom && data->index < 0) text = "[FF0000]" + text + "[-]";
    label->SetText(text);
}
