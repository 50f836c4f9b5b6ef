/*
 * Builds the records of a sub-spell table and shows them. The record's constructor packs name and
 * level into the category name with a ';', and the row splits them again on reset, so both sides
 * must keep to that format. The row then feeds its records to an inner table and sizes its
 * background to the laid-out lines, while a line cell splits its own text at ':'.
 */
#include "combat/skillbook/SpellTipsEffectTable.h"

#include "app/StringBuilderManager.h"
#include "app/TextFields.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/ports/SpellPort.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "ui/lists/UIItemTable.h"

namespace {

// The level count of a spell, as the sub-skill level rule reads it.
class SpellLevels : public RuleSpellProto {
public:
    // A null view, or one that is not a SpellPrototype, leaves mProto null, and LevelCount then
    // reports 0.
    explicit SpellLevels(const SpellPrototypeView* proto) : mProto(dynamic_cast<const SpellPrototype*>(proto)) {}
    size_t LevelCount() const override { return mProto ? mProto->sliList.size() : 0; }

private:
    const SpellPrototype* mProto;
};

// The learned record points at the local mainLevels, so it is good for this call only. A missing
// sub-spell goes on as null, not as a spell with 0 levels.
int32_t SubSkillLevel(const SpellPropInfo& main, const SpellPrototype* sub) {
    SpellLevels mainLevels(main.pSpellProto), subLevels(sub);
    RuleLearnedSpell learned{&mainLevels, static_cast<int32_t>(main.spellLevel)};
    return DataManager::GetSubSkillLv(&learned, sub ? &subLevels : nullptr);
}

} // namespace

zov_SpellTipsEffectTableData::zov_SpellTipsEffectTableData(std::string text) : des(std::move(text)) {}

zov_SpellTipsEffectTableData::zov_SpellTipsEffectTableData(const SpellPropInfo& main, const SpellPrototype* sub,
                                                           std::string text)
    : mainSkill(main), subSkill(sub), des(std::move(text)) {
    // Without a sub-spell, or without its info row, the category id is 0.
    const uint32_t subId = sub && sub->siInfo ? sub->siInfo->spellID : 0;
    m_CategoryOfTable = static_cast<int32_t>(subId);
    m_CategoryName =
        StringBuilderManager::Format("{0};{1}", DataManager::GetSpellName(subId), SubSkillLevel(main, sub));
}

void zov_SpellTipsEffectTableSlot::OnReset() {
    UITableItemGrid::OnReset();
    std::vector<std::string_view> parts = SplitText(m_CategoryName, ';');
    if (plaf::Label* name = m_SubSkillName.Get()) name->SetText(std::string(parts[0]));
    if (plaf::Label* level = m_SubSkillLevel.Get())
        level->SetText("LV." + (parts.size() > 1 ? std::string(parts[1]) : std::string()));
}

void zov_SpellTipsEffectTableSlot::RefreshGrids() {
    if (CodeShare::UIItemGrid* grid = m_Grid.Get()) grid->GetGameObject()->SetActive(false);
    CodeShare::UIItemSlotTable* lines = m_SlotTable.Get();
    if (lines) {
        lines->DataProvider(&m_datalist);
        lines->Reposition();
    }
    if (plaf::Sprite* bg = m_bg.Get()) {
        float height = 0;
        if (lines) {
            plaf::GameObject* g = lines->GetGameObject();
            plaf::UiBounds b = plaf::UiTools::RelativeWidgetBounds(*g, *g);
            if (b.valid) height = b.Size().y;
        }
        bg->height = static_cast<int>(height + m_bg_height);
    }
    if (CodeShare::UIItemTable* table = m_table.Get()) table->Reposition();
    if (plaf::GameObject* open = m_ActiveObjs.Get()) open->SetActive(m_IsFoldActive);
    if (plaf::GameObject* folded = m_InActiveObjs.Get()) folded->SetActive(!m_IsFoldActive);
}

void zov_SpellTipsEffectSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<zov_SpellTipsEffectTableData>();
    if (!m_itemData) return;
    std::vector<std::string_view> parts = SplitText(m_itemData->des, ':');
    plaf::Label* type = m_type.Get();
    plaf::GameObject* value = m_value.Get() ? m_value.Get()->GetGameObject() : nullptr;
    if (parts.size() < 2) {
        if (type) type->SetText(m_itemData->des);
        if (value) value->SetActive(false);
        return;
    }
    if (value) value->SetActive(true);
    // "Damage:120" becomes "Damage:[c][F9C115]120", all in the type label. Parts after the second
    // are not shown.
    if (type) type->SetText(std::string(parts[0]) + ":[c][F9C115]" + std::string(parts[1]));
}
