/*
 * Draws two kinds of grid cell from the record each one holds, and handles the clicks on the
 * material cell. OnReset fetches the record and keeps it in a field, which the tips click then
 * uses. A cell without a record shows no caption or marker and opens no tips.
 */
#include "features/growth/special/ElementStageCells.h"

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/elemIntensifyData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {
// Client text of a stage button's caption.
constexpr uint32_t kStageText = 706;
}

void phaseBtnSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<PhaseData>();
    if (!phaseLbl) return;
    if (!data) {
        phaseLbl->SetText("");
        return;
    }
    phaseLbl->SetText(StringBuilderManager::Concat(DataManager::GetLevelString(data->num), TextHooks::ClientText(kStageText)));
}

void needItem::OnReset() {
    UIItemSlot::OnReset();
    // Hidden before the record is looked up, so an empty cell does not keep the marker of an
    // earlier record.
    plaf::SetActive(mAdd, false);
    _data = GetItemData<elemIntensifyData>();
    if (!_data) return;
    if (img_icon) DataManager::GetItemIconPath(_data->itemTypeID, img_icon.Get(), true);
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // Without a storage the amount counts as 0, so any positive need shows as short.
    const uint32_t have = storage ? storage->GetItemAmount(_data->itemTypeID, 0, 0xFFFFFFFFu) : 0;
    CommonColorType state = CommonColorType::Text_White;
    if (have < _data->itemNum) {
        state = CommonColorType::Text_Red;
        plaf::SetActive(mAdd, true);
    }
    // The arguments are not in reading order: {1} colours {0}, and {3} colours {2}. With a record
    // count of 3, a need of 5 and 2 in the bag, the text is a red 3, a slash and a white 5.
    if (lbl_num)
        lbl_num->SetText(StringBuilderManager::Format("[{1}]{0}[-][{3}]/{2}[-]", _data->itemCount,
                                                      ColorTools::GetColorStrByColorType(state), _data->itemNum,
                                                      ColorTools::GetColorStrByColorType(CommonColorType::Text_White)));
}

void needItem::OnClickOpenTips() {
    if (!_data) return;
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(_data->itemTypeID, 0);
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (!item || !layer) return;
    layer->PushForm("ItemTips", std::make_shared<CodeShare::FormParamter>(item));
}

void needItem::OnClickItem() {
    if (!GetItemData<elemIntensifyData>()) return;
    if (plaf::GameObject* marker = mAdd.Get()) marker->SetActive(!marker->ActiveSelf());
    UIItemSlot::OnClickItem();
}

bool needItem::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenTips") {
        OnClickOpenTips();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
