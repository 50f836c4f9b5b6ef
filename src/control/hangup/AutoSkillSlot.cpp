/*
 * Draws one skill cell from whichever record is bound to it. A cell may carry an auto-skill record
 * or a candidate record; the latter is converted first, so one drawing path serves both. Each
 * redraw sets the visibility of icon, name and marker again, so nothing from the previously bound
 * record remains.
 */
#include "control/hangup/AutoSkillSlot.h"

#include "app/StringBuilderManager.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"

AutoSkillItemData::AutoSkillItemData(uint32_t spellID) : m_spellID(spellID) {
    const SpellPrototype* proto = spellID ? SpellMgr::Instance().GetSpellPrototype(spellID) : nullptr;
    // Id 0, an unknown spell and a prototype without spell info all end with icon 0, which the
    // cell draws as a cleared sprite.
    m_spellIconID = proto && proto->siInfo ? proto->siInfo->spellIconId : 0;
}

void AutoSkillSlot::OnReset() {
    UIItemSlot::OnReset();
    // nIndex counts from 0, so the first cell shows 1.
    if (plaf::Label* des = m_skillDes.Get()) des->SetText(DataManager::GetText4UI(kSlotNumberText, {FormatArg(nIndex + 1)}));
    plaf::Sprite* icon = m_skillIcon.Get();
    plaf::Label* name = m_skillName.Get();
    plaf::GameObject* add = m_skillAdd.Get();
    std::shared_ptr<AutoSkillItemData> data = GetItemData<AutoSkillItemData>();
    // The candidate lists bind spell records to the same cells.
    if (const auto candidate = data ? nullptr : GetItemData<SkillGroupSlotData>())
        data = std::make_shared<AutoSkillItemData>(candidate->spellId);
    // Having no record differs from having a record with id 0: here icon and name are hidden,
    // while an id of 0 keeps both objects active and clears the sprite. The marker shows in both
    // cases.
    if (!data) {
        if (icon) {
            icon->spriteName.clear();
            icon->GetGameObject()->SetActive(false);
        }
        if (name) {
            name->SetText("");
            name->GetGameObject()->SetActive(false);
        }
        if (add) add->SetActive(true);
        return;
    }
    if (icon) {
        icon->GetGameObject()->SetActive(true);
        if (data->m_spellIconID) DataManager::GetIconPath(data->m_spellIconID, icon, true);
        else icon->spriteName.clear();
    }
    if (name) {
        name->GetGameObject()->SetActive(true);
        name->SetText(DataManager::GetSpellName(data->m_spellID));
    }
    if (add) add->SetActive(data->m_spellID == 0);
}
