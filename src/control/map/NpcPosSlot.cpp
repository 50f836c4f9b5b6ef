/*
 * Fills an NPC list cell from its record, which points to either a creature prototype or a static
 * object prototype; the creature is tried first. The type id selects the name text and the
 * prototype gives the icon id. A record with neither pointer leaves both widgets as they were.
 */
#include "control/map/NpcPosSlot.h"

#include <string>

#include "control/NPCData.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "platform/ui/Widget.h"

void npcPosSlot::OnReset() {
    UIItemSlot::OnReset();
    auto entry = GetItemData<NPCData>();
    if (!entry) return;
    std::string name;
    uint32_t icon = 0;
    if (entry->data) {
        name = DBMgr::GetText(entry->data->charTypeId, STRING_TEXT_TYPE::CHAR_MINIMAP_NAME);
        icon = entry->data->minimapIconId;
    } else if (entry->_data) {
        name = DBMgr::GetText(entry->_data->sobjTypeId, STRING_TEXT_TYPE::SOBJ_MINIMAP_NAME);
        icon = entry->_data->minimapIconId;
    } else {
        return;
    }
    if (plaf::Label* label = m_name.Get()) label->SetText("[u]" + name + "[/u]");
    if (plaf::Sprite* sprite = m_icon.Get()) DataManager::GetIconPath(icon, sprite, true);
}
