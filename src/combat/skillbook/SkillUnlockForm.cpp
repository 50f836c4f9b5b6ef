/*
 * Takes the spell ids a window is opened with, picks the first one the spell model knows and
 * writes that spell's icon and description to the widgets it is handed.
 */
#include "combat/skillbook/SkillUnlockForm.h"

#include <any>
#include <string>

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"

void SkillUnlockForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Cleared before the null check, so that opening without arguments leaves no ids from an
    // earlier opening.
    _nSkillIdxs.clear();
    if (!p) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The type has to
    // match exactly, so a list of int32_t is ignored.
    if (const auto* ids = std::any_cast<std::vector<uint32_t>>(&p->mArg0)) _nSkillIdxs = *ids;
}

uint32_t SkillUnlockForm::ShownSpellId() const {
    for (uint32_t id : _nSkillIdxs)
        if (SpellMgr::Instance().GetSpellPrototype(id)) return id;
    return 0;
}

void SkillUnlockForm::ShowSpellInfo(plaf::Sprite* icon, plaf::Label* desc) const {
    // A window taken again from the pool must not keep the spell of its last opening.
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(ShownSpellId());
    const SpellInfo* info = proto ? proto->siInfo : nullptr;
    if (icon) {
        if (info) DataManager::GetIconPath(info->spellIconId, icon, true);
        else icon->spriteName.clear();
    }
    if (desc) desc->SetText(info ? DataManager::GetSpellDesc(info->spellID) : std::string());
}
