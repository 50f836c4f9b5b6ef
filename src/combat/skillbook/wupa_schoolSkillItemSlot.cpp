/*
 * Draws one school spell into a grid cell and answers the drag tool's questions about it. OnReset
 * finds the record, stores it in m_itemData and fills the widgets from it and from the spell's
 * info row. The ready mark and the unlocked test later read that same stored record, so they hold
 * only for what the cell drew last.
 */
#include "combat/skillbook/wupa_schoolSkillItemSlot.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "app/StringBuilderManager.h"
#include "combat/model/SpellPrototype.h"
#include "combat/skillbook/SchoolSkillRecords.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

constexpr Text4UI kNeedLevelToUnlock = Text4UI::Common_NeedLevelToUnlock;

using plaf::SetActive;
using plaf::SetText;

// A bound widget's object (plaf::SetActive takes the bound objects).
// The cell's own record, else the one its category record wraps.
std::shared_ptr<schoolSkillItemData> RecordOf(const CodeShare::UIItemSlot& cell) {
    std::shared_ptr<schoolSkillItemData> record = cell.GetItemData<schoolSkillItemData>();
    if (record && !record->IsEmpty()) return record;
    // An empty record of the cell's own also falls through to here. The check below applies to
    // either source, so the caller gets a filled record or null.
    if (auto category = cell.GetItemData<zov_SkillCategoryItemData>()) record = category->skillItemData;
    return record && !record->IsEmpty() ? record : nullptr;
}

const SpellInfo* InfoOf(const schoolSkillItemData& record) {
    // A missing prototype or one of another class gives null here, and the cell is then drawn
    // without icon, name or type.
    const auto* proto = dynamic_cast<const SpellPrototype*>(record.spellInfo.pSpellProto);
    return proto ? proto->siInfo : nullptr;
}

} // namespace

void wupa_schoolSkillItemSlot::OnReset() {
    UIItemSlot::OnReset();
    std::shared_ptr<schoolSkillItemData> record = RecordOf(*this);
    m_itemData = record;  // a cell that draws nothing has nothing to drag
    if (!record) return;
    siInfo = InfoOf(*record);
    // Cells are reused, so the mark of an earlier record must not carry over.
    SetActive(m_objReadyToAdd, false);
    if (siInfo) {
        if (plaf::Sprite* icon = m_Icon.Get()) DataManager::GetIconPath(siInfo->spellIconId, icon, true);
        SetText(m_name, DataManager::GetSpellName(siInfo->spellID));
    }
    // Exactly one of the two level labels shows: an unlocked spell of level 3 reads "LV.3", while
    // a locked one with unlockLevel 20 puts 20 into the unlock text.
    if (record->unLock) {
        plaf::SetActive(m_Level, true);
        plaf::SetActive(m_unlockLevel, false);
        SetText(m_Level, "LV." + std::to_string(record->spellInfo.spellLevel));
    } else {
        plaf::SetActive(m_Level, false);
        plaf::SetActive(m_unlockLevel, true);
        SetText(m_unlockLevel, DataManager::GetText4UI(kNeedLevelToUnlock, {FormatArg(record->unlockLevel)}));
    }
    if (siInfo) SetText(m_type, DataManager::GetSpellFuncType(siInfo->spellFuncType));
    if (m_alreadyEquip) {
        const std::vector<uint32_t>& learned = Hero::Instance().m_allCombatSpells;
        // Without an info row the spell counts as not learned, so the mark is hidden.
        const bool held = siInfo && std::find(learned.begin(), learned.end(), siInfo->spellID) != learned.end();
        SetActive(m_alreadyEquip, held);
    }
}

void wupa_schoolSkillItemSlot::OnReadyToAddSkill() {
    m_bReadyToAdd = true;
    // The flag is set in any case, but the mark appears only for a record that may be added.
    if (m_itemData && m_itemData->CanAdd) SetActive(m_objReadyToAdd, true);
}

bool wupa_schoolSkillItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickSkill") OnClickSkill();
    else if (message == "OnReadyToAddSkill") OnReadyToAddSkill();
    else if (message == "OnOverAddSkill") OnOverAddSkill();
    else if (message == "OnClickShowOtherPlayerSkillTips") OnClickShowOtherPlayerSkillTips();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// The exact type is compared, so a class derived from this one answers false, where a dynamic_cast
// would accept it.
bool wupa_schoolSkillItemSlot::IsSchoolSkillSlot() const { return typeid(*this) == typeid(wupa_schoolSkillItemSlot); }

bool wupa_schoolSkillItemSlot::IsSkillUnlocked() const { return m_itemData && m_itemData->unLock; }

std::vector<plaf::GameObject*> wupa_schoolSkillItemSlot::MarkerObjects() const {
    std::vector<plaf::GameObject*> out;
    // Unbound markers are left out, so the caller gets no null pointers.
    for (const auto* ref : {&m_objSecret, &m_objReadyToAdd, &m_alreadyEquip})
        if (plaf::GameObject* o = ref->Get()) out.push_back(o);
    return out;
}
