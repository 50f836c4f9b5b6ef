/*
 * Shows one spell record and turns touches on it into cast requests. OnReset copies the record's
 * spell id and redraws the static parts, while OnFrame redraws the cooldown cover and repeats the
 * request as long as the cell is held. Press and release work as a pair around isTouchSpell and
 * the hero's cannot-move flag. Charge spells take their own path: they are requested on press and
 * ended on release, and both the click and the repeat leave them out.
 */
#include "combat/input/SkillGroupSlot.h"

#include <algorithm>

#include "combat/input/SkillGroupHooks.h"
#include "combat/input/SpellIcon.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "data/DataManager.h"
#include "data/rows/SpellEnums.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;

bool HasShowType(const SpellPrototype* proto, SpellShowType type) {
    return proto && proto->siInfo && proto->siInfo->spellShowType == static_cast<uint8_t>(type);
}

bool IsInlayCD(const SpellPrototype& proto) { return proto.siInfo && proto.siInfo->spellFlags.isInlayCD; }

// The hook's answer is dropped: a refused request has no effect on the cell, and a held cell
// simply asks again on a later frame.
void Request(const SpellPrototype* proto) { AskHook<bool>(SpellButtonHooks::Get().ManualPressSpell, false, proto); }

} // namespace

const SpellPrototype* SkillGroupSlot::SpellProto() const {
    return mSpellId ? SpellMgr::Instance().GetSpellPrototype(mSpellId) : nullptr;
}

void SkillGroupSlot::OnReset() {
    UIItemSlot::OnReset();
    slotDataT = GetItemData<SkillGroupSlotData>();
    // Cells are rebound to other records, so the mark is cleared first and set again only by the
    // checks below.
    plaf::SetActive(equip, false);
    if (!slotDataT) {
        mSpellId = 0;
        return;
    }
    mSpellId = slotDataT->spellId;
    plaf::SetActive(mask, !slotDataT->canCast);
    plaf::SetActive(mGrey, !slotDataT->canCast);
    const SpellPrototype* proto = SpellProto();
    if (plaf::Sprite* icon = mIcon.Get()) SpellIcon::Show(proto, icon);
    if (proto && proto->siInfo) {
        if (plaf::Label* name = mLblName.Get()) name->SetText(DataManager::GetSpellName(mSpellId));
        if (plaf::Sprite* element = spellType.Get()) element->spriteName = DataManager::GetSpellType(proto->siInfo);
    } else {
        if (plaf::Label* name = mLblName.Get()) name->SetText("");
    }
    // An empty cell is not "equipped" because some slot is empty too.
    const auto& slots = Hero::Instance().mSpellPCSlot;
    // The search starts at index 1, the first slot the bar shows.
    if (mSpellId != 0 && std::find(slots.begin() + 1, slots.end(), mSpellId) != slots.end()) plaf::SetActive(equip, true);

    wupa_SkillView* view = parent.Get();
    if (!view || !HasShowType(proto, SpellShowType::EagleSpell)) return;
    auto action = view->globalDic.find(mSpellId);
    if (action == view->globalDic.end()) return;
    // For an eagle spell listed in the view's globalDic this replaces the slot-based mark: the
    // mark now means that the spell's action is the view's current one and castable. The chosen
    // cell also records itself in the view, so the view can reach it later.
    const bool chosen = action->second == view->cur_action && slotDataT->canCast;
    plaf::SetActive(equip, chosen);
    if (chosen) view->cur_Action_Skill = plaf::Ref<SkillGroupSlot>(this);
}

void SkillGroupSlot::OnPressedSpell() {
    const SpellPrototype* proto = SpellProto();
    // A charge spell starts on press, so any pending end of an earlier charge is cancelled before
    // the new request.
    if (HasShowType(proto, SpellShowType::ChargeSpell)) {
        RunHook(SkillGroupHooks::Get().CancelEndCharge);
        Request(proto);
    }
    if (proto) {
        // The held state is kept twice: on the prototype, which is shared by whoever looks up this
        // spell, and on the cell, where OnFrame and OnDisabled read it.
        proto->isTouchSpell = true;
        isTouchSpell = true;
    }
    Hero::Instance().AddCantMoveFlag(Unit::IsDuration);
}

void SkillGroupSlot::OnReleaseSpell() {
    const SpellPrototype* proto = SpellProto();
    // The charge is ended before the held flags are cleared and the hero may move again.
    if (HasShowType(proto, SpellShowType::ChargeSpell)) RunHook(SkillGroupHooks::Get().ForceEndSpellCharge);
    if (proto) proto->isTouchSpell = false;
    isTouchSpell = false;
    Hero::Instance().RemoveCantMoveFlag(Unit::IsDuration);
}

void SkillGroupSlot::CastSpell() {
    const SpellPrototype* proto = SpellProto();
    // A charge spell was already requested by the press, so a click must not request it a second
    // time.
    if (proto && !HasShowType(proto, SpellShowType::ChargeSpell)) Request(proto);
}

void SkillGroupSlot::OnFrame() {
    UIItemSlot::OnFrame();
    const SpellPrototype* proto = SpellProto();
    DrawCover(proto);
    if (isTouchSpell && proto) RepeatWhileHeld(*proto);
}

void SkillGroupSlot::OnDisabled() {
    UIItemSlot::OnDisabled();
    if (isTouchSpell) OnReleaseSpell();
}

void SkillGroupSlot::RepeatWhileHeld(const SpellPrototype& proto) {
    // Runs on every frame of a hold. A spell that is not cooling is requested. One that is cooling
    // gets the prompt, unless isInlayCD is set; then it is requested if CanCast holds and
    // otherwise passed over silently.
    if (!slotDataT || !slotDataT->canCast || HasShowType(&proto, SpellShowType::ChargeSpell)) return;
    SpellCooldownInfo info;
    CoolDownMgr* store = CoolDownMgr::Instance();
    const bool cooling = store && store->GetCoolDownSpell(mSpellId, info);
    if (cooling && !IsInlayCD(proto)) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kCoolDownText, true);
    else if (!cooling || info.CanCast()) Request(&proto);
}

void SkillGroupSlot::DrawCover(const SpellPrototype* proto) {
    CoolDownMgr* store = CoolDownMgr::Instance();
    plaf::Sprite* cover = Cover.Get();
    if (!store || !cover) return;
    SpellCooldownInfo info;
    if (!store->GetCoolDownSpell(mSpellId, info)) {
        cover->SetFillAmount(0);
        return;
    }
    // The cover of an isInlayCD spell is left as it stands while the cooldown entry exists.
    if (proto && IsInlayCD(*proto)) return;
    // The fill is the share of the whole period still to run: RecoveryTime 6000 and CDTime 2000
    // with 2000 remaining give 0.25. A zero period leaves the fill at 0 and avoids the division.
    const double period = static_cast<double>(info.RecoveryTime) + info.CDTime;
    float fill = 0;
    if (!info.CanCast() && period > 0) fill = static_cast<float>(static_cast<double>(info.GetRemainder()) / period);
    cover->SetFillAmount(fill);
}

bool SkillGroupSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnPressedSpell") OnPressedSpell();
    else if (message == "OnReleaseSpell") OnReleaseSpell();
    else if (message == "CastSpell") CastSpell();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
