// The auto combat's machine on the in-world state: switching it on and off, pausing it when
// the player or an auto-way moves the hero, and the manual spell press that it carries out.
#include "app/AppGame.h"
#include "app/AppTime.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/ObjectProperties.h"
#include "data/rows/MapRows.h"
#include "hud/PromptBoxMgr.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"

namespace {

// "Main_View_Guaji": auto combat is not allowed here.
constexpr uint32_t kNoAutoCombatHereText = 3651;

// Does nothing while there is no AppGame instance, so callers need no check of their own.
void SetAutoControl(bool on) {
    if (AppGame* app = AppGame::Instance()) app->SetIsAutoControl(on);
}

bool HeroInSafeZone() { return Hero::Instance().HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE); }

} // namespace

void GameState::StartAutoCombat(uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos) {
    (void)isneedevent;
    // The rest of the start is packed up because it may run after this call has returned. It
    // therefore captures its three values by copy and fetches GameState again when it runs.
    auto continuation = [objType, objID, isneedsetpos] {
        GameState& state = GameState::Instance();
        if (isneedsetpos) state.UpdateAutoCombatPos2CurPos();
        // Both ids must be non-zero to count as a target: type 3 with id 0 leaves the flag false,
        // though the pair is still stored below. LeaveAutoPlayState2 reads this flag to choose
        // between pausing and leaving things as they are.
        state.isHaveCombattarget = objType != 0 && objID != 0;
        QuestObjInst inst;
        inst.objType = objType;
        inst.objID = objID;
        state.StartAutoCombat(inst);
    };
    // A map without its special row has no rule against auto combat.
    const bool mapForbids = mapSpecial && !mapSpecial->allow_auto_combat;
    // A request in a forbidden place doubles as a switch-off: if auto control is on it is turned
    // off without a word, and the prompt appears only when it was off already.
    if (mapForbids || HeroInSafeZone()) {
        if (AppGame::AutoControlOn())
            SetAutoControl(false);
        else
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoAutoCombatHereText, true);
        return;
    }
    if (AppGame::AutoControlOn()) {
        continuation();
        return;
    }
    AppGame* app = AppGame::Instance();
    if (!app) return;
    // Stored before the switch is thrown, so that it is in place for whatever SetIsAutoControl
    // sets off.
    app->m_doAfterAutoCombatStart = std::move(continuation);
    app->SetIsAutoControl(true);
}

void GameState::StartAutoCombat(const QuestObjInst& objInst) {
    SetAutoCombatTarget(ObjGUID::ObjGUID_NULL);
    autoCombatState = AutoCombat;
    AutoCombatTargetInst = objInst;
}

void GameState::StopAutoCombat() {
    // With the state already None the target guid is kept, so a target chosen by ManualPressSpell,
    // which leaves the state at None, outlasts a second stop.
    if (autoCombatState != None) m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
    m_autoCombatPos = {};
    AutoCombatTargetInst.reset();
    m_nextSpellProto = nullptr;
    autoCombatState = None;
    SetAutoControl(false);
}

// Unlike StopAutoCombat, this clears the target in every state, keeps m_autoCombatPos and leaves
// the app's auto control switch untouched.
void GameState::StopAutoCombatNoEvent() {
    m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
    m_nextSpellProto = nullptr;
    AutoCombatTargetInst.reset();
    autoCombatState = None;
}

void GameState::PreasAutoCombat(bool isSetPosRefish) {
    AutoCombatTargetInst.reset();
    m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
    m_nextSpellProto = nullptr;
    autoCombatState = Pause;
    // The combat position moves to the hero only when both the setting and the caller agree;
    // otherwise the old one stays the centre to come back to after the pause.
    if (IsSetCombatPosRefish && isSetPosRefish) UpdateAutoCombatPos2CurPos();
}

void GameState::UpdateAutoCombatPos2CurPos() {
    // Without a controller the previous position is kept rather than zeroed.
    if (const HeroController* hero = Hero::Instance().Controller()) m_autoCombatPos = hero->PositionReal();
}

void GameState::setAutoCombatState(int64_t t_time) {
    (void)t_time;
    autoCombatState = AutoCombat;
}

void GameState::LeaveAutoPlayState() {
    StopAutoWay4Control();
    StopAutoQuesting();
    // A combat already paused is paused again instead of stopped, so repeated calls do not turn a
    // pause into a full stop.
    if (AppGame::AutoControlOn() || autoCombatState == Pause)
        PreasAutoCombat(true);
    else
        StopAutoCombat();
    StopAutoTrigger();
    Hero& hero = Hero::Instance();
    if (!hero.IsHeroInSpecialInstance(TID()))
        if (HeroController* controller = hero.Controller())
            RunHook(HeroAutoWayHooks::Get().EndFollowTeamMember, *controller);
}

void GameState::LeaveAutoPlayState2() {
    const bool autoControl = AppGame::AutoControlOn();
    if (isUseSkill) {
        if (autoControl || autoCombatState == Pause)
            PreasAutoCombat(true);
        else if (autoCombatState == AutoCombat || autoCombatState == SitInMed)
            StopAutoCombatNoEvent();
    } else if (autoControl && !isHaveCombattarget) {
        // No target was named for this combat, so it is paused, and passing false keeps the combat
        // position where it was.
        PreasAutoCombat(false);
    } else if (autoCombatState != None) {
        // Auto control on with a target, or off altogether, ends up here. A paused combat with a
        // target is cleared but stays Pause; without a target the next line takes it on to None. A
        // running combat with a target passes through unchanged.
        if (autoCombatState == Pause) PreasAutoCombat(false);
        if (!isHaveCombattarget) StopAutoCombatNoEvent();
    }
    StopAutoTrigger();
}

bool GameState::ManualPressSpell(const SpellPrototype* pSpellProto) {
    StopAutoWay4Control();
    // This must come before the spell is stored, because StopAutoCombat clears m_nextSpellProto.
    // It also means that a press refused below has still ended the auto-way and the auto combat.
    StopAutoCombat();
    HeroController* hero = Hero::Instance().Controller();
    // A hero without animations (none are installed yet) is refused by its cast flag.
    if (!hero || !pSpellProto || hero->IsCastingSpellOrFlag(true) || HeroInSafeZone()) return false;
    SetAutoCombatTarget(hero->ChooseTargetId());
    m_nextSpellProto = pSpellProto;
    m_nextSpellLevel = 1;
    mIsPressSpell = true;
    return true;
}

void GameState::UseSkillAutoCombat() {
    if (autoCombatState != None) m_autoCombatTargetGuid = ObjGUID::ObjGUID_NULL;
    autoCombatState = None;
    AutoCombatTargetInst.reset();
    m_nextSpellProto = nullptr;
    // The mark lies 1 past the current server time. The flag set with it makes LeaveAutoPlayState2
    // take its skill branch.
    m_UseSkillTime = AppTime::RealServerTime() + 1;
    isUseSkill = true;
}
