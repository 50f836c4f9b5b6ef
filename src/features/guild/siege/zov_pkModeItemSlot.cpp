/*
 * Draws a player-kill mode into a cell. List entries arrive through OnReset with a record, while
 * zov_pkModeView calls SetPkMode directly on its stand-alone cell.
 */
#include "features/guild/siege/zov_pkModeItemSlot.h"

#include "data/DataManager.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

void zov_pkModeItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<PKModeData>();
    if (!data) return;
    SetPkMode(data->pkModeId);
    // Comes after SetPkMode because the size is taken from the sprite chosen there; a direct
    // SetPkMode call leaves the size alone.
    if (plaf::Sprite* icon = pkModeIcon.Get()) icon->MakePixelPerfect();
}

void zov_pkModeItemSlot::SetPkMode(int32_t mode) {
    if (plaf::Sprite* icon = pkModeIcon.Get()) icon->spriteName = DataManager::SetPkModeIcon(mode);
    if (plaf::Label* text = pkModeText.Get()) {
        text->SetText(DataManager::SetPkModeText(mode));
        text->color = DataManager::SetPkTextColor(mode);
    }
}

void zov_pkModeItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<zov_pkModeItemSlot>("zov_pkModeItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("pkModeIcon", &zov_pkModeItemSlot::pkModeIcon).Field("pkModeText", &zov_pkModeItemSlot::pkModeText);
}
