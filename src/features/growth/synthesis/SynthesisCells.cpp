/*
 * Cell drawing runs from OnReset, which reads the bound record and redraws the widgets from it.
 * For the put-record cell, a reset also settles whether the model or the flat icon is on show, and
 * the selection handlers later rely on that result to decide whether there is a model to turn. A
 * cell without an item is blanked.
 */
#include "features/growth/synthesis/SynthesisCells.h"

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"

void WingSynthetizeSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto record = GetItemData<WingSynthetizeData>();
    const Item* item = record ? record->m_item.get() : nullptr;
    plaf::SetActive(m_quality, item != nullptr);
    plaf::SetActive(m_countLbl, item != nullptr);
    plaf::SetActive(m_nameLbl, item != nullptr);
    if (!item) {
        plaf::SetActive(m_icon, false);
        plaf::SetActive(m_model, false);
        mModelShown = false;
        return;
    }
    if (plaf::Sprite* frame = m_quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    // A single item gets an empty count text, while 0 or 5 would be printed as "0" or "5".
    plaf::SetText(m_countLbl, record->m_itemShowCount == 1 ? std::string() : std::to_string(record->m_itemShowCount));
    plaf::SetText(m_nameLbl, item->GetName());
    // Draw's result picks one picture: the flat icon is loaded and shown just when no model was
    // drawn.
    mModelShown = CellPicture::Draw(*item, m_model.Get(), m_icon.Get(), item->GetItemTypeID());
    plaf::SetActive(m_icon, !mModelShown);
    if (!mModelShown) DataManager::GetItemIconPath(item->GetItemTypeID(), m_icon.Get(), true);
}

void WingSynthetizeSlot::OnSelected() {
    UIItemSlot::OnSelected();
    // The flag matters because m_model can be bound while the cell shows the icon.
    if (Icon3DModel* model = m_model.Get(); model && mModelShown) model->AntoRotate(true);
}

void WingSynthetizeSlot::UnSelected() {
    UIItemSlot::UnSelected();
    if (Icon3DModel* model = m_model.Get(); model && mModelShown) model->AntoRotate(false);
}

void wingNeedSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::SetActive(itemShow, false);
    item = GetItemData<Item>();
    if (!item) return;
    DataManager::GetItemIconPath(item->GetItemTypeID(), m_icon.Get(), true);
    if (plaf::Sprite* frame = m_quality.Get()) item->GetItemQualityIconSprite(*frame);
}
