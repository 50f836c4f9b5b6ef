/*
 * Fills one list cell from its slot record and draws the marks that tie it to the form's state. A
 * refill reads the prototype and texts by spell id, then compares that id with the form's chosen
 * cell and current action. The link runs both ways: while it is being filled, a cell can also
 * offer itself as the form's choice or hand itself to SetSetting, so the order of the steps
 * matters.
 */
#include "combat/skillbook/SpecialSkillSlot.h"

#include "combat/model/SpellMgr.h"
#include "combat/skillbook/SkillBookRules.h"
#include "combat/skillbook/SpecialSkillForm.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::SetActive;

} // namespace

// The form is looked for among the ancestors, nearest first, and the hit is kept. With none found
// the result is null and the next call walks up again.
SpecialSkillForm* SpecialSkillSlot::Parent() {
    if (!parent) {
        for (plaf::GameObject* o = GetGameObject()->Parent(); o; o = o->Parent())
            if (auto* form = o->GetComponent<SpecialSkillForm>()) {
                parent = plaf::Ref<SpecialSkillForm>(form);
                break;
            }
    }
    return parent.Get();
}

std::string SpecialSkillSlot::NameText() const {
    if (const plaf::Label* label = skillName.Get()) return label->Text();
    return DBMgr::GetText(SpellId(), STRING_TEXT_TYPE::SPELL_NAME);
}

void SpecialSkillSlot::OnReset() {
    UIItemSlot::OnReset();
    slotData = GetItemData<SkillGroupSlotData>();
    if (!slotData) return;
    SetActive(selected, false);
    SetActive(selectedLab, false);
    const uint32_t spellId = slotData->spellId;
    sellPro = SpellMgr::Instance().GetSpellPrototype(spellId);
    if (plaf::Label* label = skillName.Get()) label->SetText(DBMgr::GetText(spellId, STRING_TEXT_TYPE::SPELL_NAME));
    skillDes = DBMgr::GetText(spellId, STRING_TEXT_TYPE::SPELL_DESC);
    skillAttrDes = DBMgr::GetText(spellId, STRING_TEXT_TYPE_QIR::SPELL_ATTR_DESC);
    if (plaf::Sprite* icon = skillIcon.Get(); icon && sellPro && sellPro->siInfo)
        DataManager::GetIconPath(sellPro->siInfo->spellIconId, icon, true);
    SetActive(m_unSelected, !slotData->canCast);
    SpecialSkillForm* form = Parent();
    if (!form) return;
    // With nothing chosen yet the cell offers itself first, so that the comparison below can mark
    // it in the same pass.
    if (!form->cur_SpecialSkill) form->OnSelectSlot(this);
    if (const SpecialSkillSlot* chosen = form->cur_SpecialSkill.Get(); chosen && chosen->SpellId() == spellId)
        SetActive(selected, true);
    if (auto it = form->globalDic.find(spellId); it != form->globalDic.end() && it->second == form->cur_action) {
        SetActive(selectedLab, true);
        form->SetSetting(this);
    }
    if (SkillBookRules::IsInSpellSlots(spellId)) SetActive(selectedLab, true);
}
