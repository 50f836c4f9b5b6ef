/*
 * Fills the spell tip from up to four arguments and fits the window to the text it holds. SetupArg
 * stores the arguments and looks up the spell, and OnReset depends on that lookup, stopping early
 * without it. OnReset picks which state objects show, writes the labels, lets FillSubSkills handle
 * the sub-skill part and then queues a layout for the end of the frame. That layout repositions
 * the attribute table, whose callback, OnAttrTableLaidOut, caps the block's height and resizes the
 * background around it.
 */
#include "combat/skillbook/yurk_SkillTips.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/SpellPropInfo.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"
#include "resources/SfxUILoader.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;
using plaf::SetText;

// Text ids for GetText4UI. The first is a format that takes the required hero level, the second
// takes the consumed buff's count and name, and the last two are suffixes appended to a number.
constexpr uint32_t kTextUpLevel = 1532;
constexpr uint32_t kTextCostBuffInfo = 1526;
constexpr uint32_t kTextLevel = 811;
constexpr uint32_t kTextSecond = 819;
constexpr const char* kRepositionTask = "RepositionTables";

// Accepts null, so the result of ParentOf can be passed straight in.
void ShowTipObject(plaf::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// A bound widget's object (plaf::SetActive takes the bound objects).
bool IsShown(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }

// Null when the widget is unbound or its object has no parent.
template <class T> plaf::GameObject* ParentOf(const plaf::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? c->GetGameObject()->Parent() : nullptr;
}

// Waits until the redraw's text and visibility changes are in place. The attribute table goes
// first because its callback sets the block's height, and the outer table follows.
plaf::Task RepositionAtEndOfFrame(yurk_SkillTips* tips) {
    co_await plaf::EndOfFrame{};
    if (plaf::Table* attr = tips->m_attrTable.Get()) attr->Reposition();
    if (plaf::Table* table = tips->m_table.Get()) table->Reposition();
}

} // namespace

void yurk_SkillTips::Awake() {
    TableForm::Awake();
    SfxStop_levelup();
}

void yurk_SkillTips::SfxStop_levelup() {
    if (SfxUILoader* sfx = sfx_levelup.Get()) sfx->GetGameObject()->SetActive(false);
}

// An argument that is absent or of another type leaves the earlier id or levels in place, while
// bIsOtherPlayer is cleared first and so does not carry over from the last opening.
void yurk_SkillTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    bIsOtherPlayer = false;
    if (p) {
        if (const auto* id = CodeShare::ArgAs<uint32_t>(p->mArg0)) _SkillId = *id;
        if (const auto* level = CodeShare::ArgAs<int32_t>(p->mArg1)) _curLevel = *level;
        if (const auto* need = CodeShare::ArgAs<uint32_t>(p->mArg2)) _needLevel = *need;
        if (const auto* other = CodeShare::ArgAs<bool>(p->mArg3)) bIsOtherPlayer = *other;
    }
    // Runs even without arguments, using the stored id. The result may be null, which OnReset
    // checks.
    m_spell = SpellMgr::Instance().GetSpellPrototype(_SkillId);
}

bool yurk_SkillTips::CanSpellUpgrade(const SpellInfo&) const { return true; }

void yurk_SkillTips::OnClickClose() { SafeClose(); }

bool yurk_SkillTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void yurk_SkillTips::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(ShowTipsLevelUP, false);
    // Without spell data the level hint is already hidden, but the other widgets keep what they
    // showed before.
    if (!m_spell || !m_spell->siInfo) return;
    const SpellInfo& info = *m_spell->siInfo;
    // An unlearned spell is previewed at level 1. The index is zero-based: level 3 reads
    // sliList[2], and levels 0 and 1 both read sliList[0].
    m_ShowLevel = _curLevel == 0 ? 1 : _curLevel;
    m_LevelIndex = _curLevel == 0 ? 0 : _curLevel - 1;
    // The counts and levels mix signed and unsigned types, so they are widened to int64_t to keep
    // the comparisons below from wrapping.
    const int64_t levels = static_cast<int64_t>(m_spell->sliList.size());
    const int64_t heroLevel = Hero::Instance().GetLevel();
    const int64_t need = _needLevel, cur = _curLevel;

    SetActive(m_Preview, _curLevel == 0);
    SetActive(m_MaxLevel, cur >= levels && heroLevel >= need);
    bool upgrade = cur < levels && heroLevel >= need;
    // Going from level cur to the next takes hero level need + cur. With need 10 and cur 3, a
    // level 12 hero sees the hint naming 13 and no upgrade mark, and at level 13 the mark shows.
    // Below level 10 neither appears.
    if (upgrade && heroLevel < need + cur) {
        upgrade = false;
        if (plaf::Label* label = ShowTipsLevelUP.Get()) {
            label->GetGameObject()->SetActive(true);
            label->SetText(DataManager::GetText4UI(kTextUpLevel, {FormatArg(need + cur)}));
        }
    }
    SetActive(m_Upgarde, upgrade);
    SetActive(m_UpgardeInfo, upgrade);
    plaf::SetActive(m_baseData, false);
    ShowTipObject(ParentOf(m_EqmLimitation), false);
    SetActive(m_bottom, CanSpellUpgrade(info));

    if (plaf::Sprite* icon = m_Icon.Get()) DataManager::GetIconPath(info.spellIconId, icon, true);
    SetText(m_name, DataManager::GetSpellName(info.spellID));
    SetText(m_Level, StringBuilderManager::Format("{0}/{1}", _curLevel, levels));
    SetText(m_skillType, DataManager::GetSpellFuncType(info.spellFuncType));
    SetText(m_unLockLv, std::to_string(_needLevel) + DataManager::GetText4UI(kTextLevel));
    SetText(m_EqmLimitation, DataManager::GetWeaponName(info.spellLimitWeapons));
    // A level past the spell's list leaves the per-level values as they are.
    const bool inList = m_LevelIndex >= 0 && m_LevelIndex < levels;
    const SpellLevelPrototype* level = inList ? m_spell->sliList[static_cast<size_t>(m_LevelIndex)].get() : nullptr;
    const SpellLevelInfo* row = level ? level->sliInfo : nullptr;
    if (row) {
        SetText(m_CastingDistance, StringBuilderManager::Format("{0}", row->spellCastDistMax));
        // The stored cooldown is in milliseconds: 1500 is shown as 1.5 plus the seconds text.
        SetText(m_CoolDown, StringBuilderManager::Format("{0}", static_cast<float>(row->spellCDTime) / 1000.0f) +
                                DataManager::GetText4UI(kTextSecond));
        SetText(m_CostMp, std::to_string(row->spellCostMP));
    }
    // Unlike the labels above, which keep their text when there is no level row, the buff line is
    // hidden in that case.
    const bool costBuff = row && row->spellCostBuffID != 0;
    SetActive(m_costBuffObj, costBuff);
    if (costBuff)
        SetText(m_costBuff, DataManager::GetText4UI(kTextCostBuffInfo, {FormatArg(row->spellCostBuffNum),
                                                                        FormatArg(DataManager::GetSpellName(
                                                                            row->spellCostBuffID))}));
    // Has to come after the CanSpellUpgrade result is applied above, since it overrides it:
    // another player's spell gets no bottom bar. The background height later depends on this
    // state.
    if (bIsOtherPlayer) SetActive(m_bottom, false);
    SetText(m_SkillElement, DataManager::GetSkillElementStr(info.spellElemType));
    FillSubSkills();
    SetText(m_SkillDes, DataManager::GetSpellDesc(_SkillId));

    // Set before the layout task starts, so that its Reposition call already reaches the callback.
    // The lambda holds a Ref and checks it on each call instead of keeping a raw pointer to the
    // tip.
    if (plaf::Table* attr = m_attrTable.Get())
        attr->onReposition = [self = plaf::Ref<yurk_SkillTips>(this)] {
            if (yurk_SkillTips* tips = self.Get()) tips->OnAttrTableLaidOut();
        };
    // Stopping the waiting task first means that two redraws within one frame end in a single
    // layout.
    StopTask(kRepositionTask);
    StartTask(kRepositionTask, RepositionAtEndOfFrame(this));
}

// The tip hands the sub-skill table no records: m_subSkillObj stays hidden while the table's
// parent may show.
void yurk_SkillTips::FillSubSkills() {
    // The main level comes from the local hero's own record when there is one, otherwise from the
    // level on show. The trigger lookup below uses the level on show in both cases.
    const SpellPropInfo* learned = Hero::Instance().GetSpellPropInfo(_SkillId);
    mSubSkillMainLevel = learned ? static_cast<int32_t>(learned->spellLevel) : m_ShowLevel;
    // Trigger rows are keyed by spell id times 100 plus level: spell 1203 at level 4 gives 120304.
    // Levels must stay below 100, or the key runs into the next spell's range.
    const uint32_t key = static_cast<uint32_t>(m_ShowLevel) + _SkillId * 100u;
    const Spell_Trigger* trigger = DBMgr::Instance().tblSpellTrigger->GetEntry(key);
    ShowTipObject(ParentOf(m_SubSkillDes), false);
    ShowTipObject(ParentOf(m_SubSkillTable), false);
    if (trigger && !trigger->SubSpellIds.empty()) ShowTipObject(ParentOf(m_SubSkillTable), true);
    mSubSkillRecords.clear();
    if (CodeShare::UIItemTable* table = m_SubSkillTable.Get()) table->DataProvider(&mSubSkillRecords);
    SetActive(m_subSkillObj, !mSubSkillRecords.empty());
}

// Without valid bounds the height counts as 0, so the background shrinks to its fixed part.
void yurk_SkillTips::OnAttrTableLaidOut() {
    plaf::Table* attr = m_attrTable.Get();
    if (!attr) return;
    plaf::GameObject* g = attr->GetGameObject();
    plaf::UiBounds b = plaf::UiTools::RelativeWidgetBounds(*g, *g);
    const float h = b.valid ? b.Size().y : 0;
    // The fraction is dropped and the cap applied: 120.7 becomes 120, and 400 becomes 350.
    const int a = h > kMaxAttrHeight ? kMaxAttrHeight : static_cast<int>(h);
    if (plaf::Widget* widget = m_widget.Get()) widget->height = a;
    if (plaf::Sprite* bg = m_Bg.Get()) {
        // With the block at 350 and the bottom bar shown, the background is 650 high and the
        // window's y becomes 325. IsShown reads the bar's own active flag, not that of its
        // parents.
        bg->height = a + (IsShown(m_bottom) ? kBgWithBottom : kBgWithoutBottom);
        plaf::Transform& t = GetGameObject()->GetTransform();
        plaf::Vector3 pos = t.LocalPosition();
        t.SetLocalPosition({pos.x, static_cast<float>(bg->height) * 0.5f, pos.z});
    }
    if (plaf::ScrollView* view = m_scrollView.Get()) view->ResetPosition();
}
