/*
 * Draws one cell of the upgrade list from two sources: the cell's UpgradeSpellData gives the spell
 * id, and the hero's property record at the cell's index gives stars and quality. OnReset stops
 * early without data or a prototype, leaving the remaining widgets as they were. The quality then
 * sets one colour for both the quality sprite and the name.
 */
#include "combat/skillbook/yurk_SpellUpgradeSlot.h"

#include <memory>
#include <string>

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/model/SpellRecords.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/StringTextType.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

// Integer division makes steps of three: 0 to 2 give 0, 7 gives 2, 12 to 14 give 4, and 15 or more
// stays at 4.
uint32_t yurk_SpellUpgradeSlot::QualityGrade(uint32_t quality) { return quality < 15 ? quality / 3 : 4; }

void yurk_SpellUpgradeSlot::OnReset() {
    UIItemSlot::OnReset();
    std::shared_ptr<UpgradeSpellData> data = GetItemData<UpgradeSpellData>();
    if (!data) return;
    // Spell id 0 marks an empty position, whose lock object is left untouched.
    if (data->spellid != 0)
        if (plaf::GameObject* lock = m_lock.Get()) lock->SetActive(false);
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(data->spellid);
    if (!proto) return;
    if (plaf::Sprite* icon = m_icon.Get(); icon && proto->siInfo)
        DataManager::GetIconPath(proto->siInfo->spellIconId, icon, true);
    if (plaf::Label* name = m_name.Get()) name->SetText(DBMgr::GetText(data->spellid, STRING_TEXT_TYPE::SPELL_NAME));
    // The last three digits of the spell id are its level: 1203004 shows 4.
    if (plaf::Label* level = m_level.Get()) level->SetText(std::to_string(data->spellid % 1000));

    // A position without a property record shows no stars, grade 0 and no quality label.
    const auto& properties = Hero::Instance().m_InitialtiveSpellProperties;
    Hero::InitialtiveSpellProperty property;
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < properties.size()) property = properties[static_cast<size_t>(nIndex)];
    if (CodeShare::UIItemGrid* stars = m_star.Get()) {
        mStars.clear();
        // The items carry no data; their number is what tells the grid how many stars to show.
        for (uint32_t i = 0; i < property.star; ++i) mStars.push_back(std::make_shared<CodeShare::UIItemData>());
        stars->DataProvider(&mStars);
    }
    const plaf::UiColor colour = DataManager::GetSpellColor(static_cast<SpellColor>(QualityGrade(property.quality)));
    if (plaf::Sprite* quality = m_quality.Get()) quality->color = colour;
    if (plaf::Label* name = m_name.Get()) name->color = colour;
    if (plaf::Label* label = m_lbQuality.Get())
        label->SetText(property.quality != 0 ? DataManager::GetTextById(property.quality + kQualityTextBase) : std::string());
}
