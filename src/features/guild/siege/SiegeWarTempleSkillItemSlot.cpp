/*
 * Shows the icon of one siege skill and casts the skill on a click. OnReset turns the record's
 * spell id into a prototype, and the click passes that prototype to the ManualPressSpell hook, so
 * a cell casts nothing until it has been reset with a record.
 */
#include "features/guild/siege/SiegeWarTempleSkillItemSlot.h"

#include "combat/input/SpellButtonHooks.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/ComponentFactory.h"
#include "platform/HookSlot.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

void SiegeWarTempleSkillItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<SkillGroupSlotData>();
    if (!data) return;
    // A skill without a prototype keeps an empty cell that casts nothing.
    spellPro = SpellMgr::Instance().GetSpellPrototype(data->spellId);
    // Sprite, prototype and the prototype's info record must all be there; otherwise the sprite
    // keeps its picture.
    if (plaf::Sprite* icon = mIcon.Get(); icon && spellPro && spellPro->siInfo)
        DataManager::GetIconPath(spellPro->siInfo->spellIconId, icon, true);
}

void SiegeWarTempleSkillItemSlot::OnClickSkill() {
    if (spellPro) RunHook(SpellButtonHooks::Get().ManualPressSpell, spellPro);
}

bool SiegeWarTempleSkillItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Messages other than the skill click go to the base slot, whose answer is passed on.
    if (message != "OnClickSkill") return CodeShare::UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickSkill();
    return true;
}

void SiegeWarTempleSkillItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarTempleSkillItemSlot>("SiegeWarTempleSkillItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("mIcon", &SiegeWarTempleSkillItemSlot::mIcon).Field("spellPoint", &SiegeWarTempleSkillItemSlot::spellPoint);
}
