/*
 * Drives the side panel of a Phantom Temple match from three inputs: game events, changes of the
 * hero's attributes, and the clock read on each frame. OnMPEventHandler copies event parameters
 * into the panel's fields and then redraws the labels that depend on them. The stage times are
 * just stored, because OnFrame works out the countdown from them anew each time. The skill bar is
 * refilled on every enable, shows while the hero has a team side, and hands a clicked skill to
 * GameState as a spell press.
 */
#include "features/activities/views/PhantomTempleMainView.h"

#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "data/rows/SpellRows.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"
#include "world/ObjectProperty.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t {
    kTempleReadyTitle = 7629, kTemplePrepareText = 15302, kTempleTempleName = 15310, kTempleWaitTitle = 10477, kTempleFirstPartTitle = 13508,
    kTempleLastPartTitle = 7531, kTempleKillText = 7563, kTempleSpellPointText = 10500,
};

// The play phase shows the time until this many seconds are left, then these seconds.
constexpr int64_t kTempleLastPart = 540;
constexpr uint32_t kTempleTeamSide = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_TEAM_SIDE);
constexpr uint32_t kTempleSpellPoint = static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BATTLE_SPELL_POINT);
// Attribute change notices number the 64-bit values from OBJECT_VALUE64_START, while GetS64Value
// is given the index without that offset, so the two constants must not be swapped.
constexpr uint32_t kTempleSpellPointAttr = ObjectProperty::OBJECT_VALUE64_START + kTempleSpellPoint;

plaf::Ref<PhantomTempleMainView> gTempleInstance;

// Null when the slot holds no skill record or its spell id has no prototype; both callers test for
// it before use.
const SpellPrototype* SpellOf(const CodeShare::UIItemSlot& slot) {
    auto data = slot.GetItemData<SkillGroupSlotData>();
    return data ? SpellMgr::Instance().GetSpellPrototype(data->spellId) : nullptr;
}

} // namespace

void PhantomTempleSkillItemSlot::OnReset() {
    UIItemSlot::OnReset();
    if (!GetItemData<SkillGroupSlotData>()) return;
    const SpellPrototype* spell = SpellOf(*this);
    if (!spell) return;
    if (spell->siInfo) DataManager::GetIconPath(spell->siInfo->spellIconId, mIcon.Get(), true);
    // The cost comes from the first entry of the spell's level list, whatever level the hero has;
    // a spell without level data leaves the label as it was.
    if (!spell->sliList.empty() && spell->sliList.front()->sliInfo)
        SetText(spellPoint, std::to_string(spell->sliList.front()->sliInfo->spellCostBattlePoint));
}

PhantomTempleMainView* PhantomTempleMainView::Instance() { return gTempleInstance.Get(); }

void PhantomTempleMainView::Awake() {
    InstancePanel::Awake();
    gTempleInstance = this;
    m_bReceiveHeroAttrChange = true;
    // The callback holds a reference to the panel and resolves it at click time, so a click that
    // arrives after the panel has gone does nothing.
    if (CodeShare::UIItemGrid* grid = skillGrid.Get())
        grid->_OnSelect = [self = plaf::Ref<PhantomTempleMainView>(this)](CodeShare::UIItemSlot* slot) {
            if (PhantomTempleMainView* view = self.Get()) view->OnSelectSkill(slot);
        };
    ReadSoundCues();
}

void PhantomTempleMainView::OnEnabled() {
    InstancePanel::OnEnabled();
    GetSkillData();
}

void PhantomTempleMainView::OnDestroyed() {
    // Clears the shared instance just when it is still this panel: if a newer panel has already
    // registered itself in Awake, destroying the older one must not unregister it.
    if (gTempleInstance.Get() == this) gTempleInstance = nullptr;
    InstancePanel::OnDestroyed();
}

// The list is emptied first, since each enable runs this again and would otherwise append the
// skills a second time. The grid receives the address of skillList, which is why the list is a
// member and not a local. With no table row the grid is given an empty list.
void PhantomTempleMainView::GetSkillData() {
    skillList.clear();
    if (const GlobalValue* row = DBMgr::Instance().tblGlobalValue->GetEntry(static_cast<uint32_t>(global_value_Id::PhantomTempleSkill)))
        for (uint32_t spell : row->u32Vals) skillList.push_back(std::make_shared<SkillGroupSlotData>(spell, false));
    if (CodeShare::UIItemGrid* grid = skillGrid.Get()) grid->DataProvider(&skillList);
}

void PhantomTempleMainView::OnSelectSkill(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    if (const SpellPrototype* spell = SpellOf(*slot)) GameState::Instance().ManualPressSpell(spell);
}

void PhantomTempleMainView::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::PHANTOM_TEMPLE_INFO:
        ReadStageTimes(args, startTime, actvtPrepareTime, actvtTotalTime, levelStage, actvtWaitTime);
        break;
    case MPETypes::PHANTOM_TEMPLE_PROGRESS:
        teamScoreRed = args.Param<uint32_t>(0);
        teamScoreTimeRed = args.Param<int64_t>(1);
        teamScoreBlue = args.Param<uint32_t>(2);
        teamScoreTimeBlue = args.Param<int64_t>(3);
        RefreshProgress();
        break;
    case MPETypes::PHANTOM_TEMPLE_MY_STATE:
        score = args.Param<uint32_t>(0);
        killNum = args.Param<uint32_t>(1);
        castNum = args.Param<uint32_t>(2);
        RefreshMyState();
        break;
    // Team side and spell points are read from the hero, so both displays are redrawn once the
    // hero's data has been loaded.
    case MPETypes::HERO_LOAD_PACKET_FINISHED:
        RefreshSkillBar();
        RefreshSpellPoint();
        break;
    default: break;
    }
}

void PhantomTempleMainView::myOnAttrDataChanged(uint32_t attrId) {
    InstancePanel::myOnAttrDataChanged(attrId);
    if (attrId == kTempleTeamSide) RefreshSkillBar();
    else if (attrId == kTempleSpellPointAttr) RefreshSpellPoint();
}

void PhantomTempleMainView::RefreshProgress() {
    SetText(teamScoreRedLbl, std::to_string(teamScoreRed));
    SetText(teamScoreBlueLbl, std::to_string(teamScoreBlue));
}

void PhantomTempleMainView::RefreshMyState() {
    SetText(killNumLbl, StringBuilderManager::Format("{0}:{1}", Text(kTempleKillText), killNum));
}

// The whole bar is hidden while the hero's side is teamInvalid, and comes back through
// myOnAttrDataChanged when the side is set.
void PhantomTempleMainView::RefreshSkillBar() {
    if (CodeShare::UIItemGrid* grid = skillGrid.Get())
        ShowObject(grid->GetGameObject(), Hero::Instance().GetTeamSide() != ArenaTeamSide::teamInvalid);
}

void PhantomTempleMainView::RefreshSpellPoint() {
    SetText(spellPointLbl, StringBuilderManager::Format("{0}:{1}", Text(kTempleSpellPointText), Hero::Instance().GetS64Value(kTempleSpellPoint)));
}

// Splits the match at three moments, all counted from startTime. With start 1000, prepare 60, wait
// 30 and total 900, preparation ends at 1060, waiting at 1090 and play at 1900, so the total
// includes the first two phases. The tests run in that order, and each bound belongs to the next
// phase: at exactly 1060 the panel is already waiting. The sums are 64-bit because startTime is.
void PhantomTempleMainView::RefreshPhantomTempTime() {
    const int64_t now = Now();
    const int64_t prepareEnd = startTime + actvtPrepareTime;
    const int64_t waitEnd = prepareEnd + actvtWaitTime;
    const int64_t end = startTime + actvtTotalTime;
    if (now < prepareEnd) {
        PlayCue(0);
        // The phase is remembered so that the ready title is written once on entry, not on every
        // frame.
        if (gameCopyPhase != GameCopyPhase::Ready) {
            gameCopyPhase = GameCopyPhase::Ready;
            SetText(timeLbl, Text(kTempleReadyTitle));
        }
        SetText(lastTime, Text(kTemplePrepareText, {Remaining(prepareEnd), Text(kTempleTempleName)}));
    } else if (now < waitEnd) {
        PlayCue(1);
        SetText(lastTime, StringBuilderManager::Format("{0} {1}", Text(kTempleWaitTitle), Remaining(waitEnd)));
    } else if (now >= end) {
        PlayCue(3);
        SetText(lastTime, "00:00:00");
    } else {
        PlayCue(2);
        int64_t left = end - now;
        uint64_t title = kTempleLastPartTitle;
        // Play is shown as two countdowns. With 700 seconds left the first part shows 160; at 540
        // it shows 0, and one second later the last part starts from 539.
        if (left >= kTempleLastPart) {
            left -= kTempleLastPart;
            title = kTempleFirstPartTitle;
            SetText(timeLbl, Text(kTempleFirstPartTitle));
        }
        SetText(lastTime, StringBuilderManager::Format("{0}  {1}", Text(title), GameTools::GetRemainTimeByTimeStamp(left, 1, "D2")));
    }
}

void PhantomTempleMainView::OnFrame() {
    InstancePanel::OnFrame();
    RefreshPhantomTempTime();
}
