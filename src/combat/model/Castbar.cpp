/*
 * Runs one timed bar at a time and ends it when its time is up or something interrupts it. A Show
 * or Begin call sets the remaining seconds, the full time and a run flag; OnFrame then lets
 * StepBar count down, move the slider and call EndShowProgreesBar. That routine is the common
 * exit: it finishes a teleport action, hides the parts, clears the state and closes the form. The
 * open type tells what the bar stands for and decides what movement, clicks and the end do, so a
 * new teleport ends a different open bar before it sets its own type.
 */
#include "combat/model/Castbar.h"

#include <cmath>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/QuestNpcPort.h"
#include "data/rows/ItemRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpellRows.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"

namespace {

Castbar* gCastbar = nullptr;

constexpr float kAutoCombatPauseSeconds = 3.0f;

// The parameters live in the coroutine's frame, so the callable is still there after the wait. It
// is passed in because a lambda written inside a Castbar method may touch private members, which
// this free function may not.
plaf::Task StartInvertBarAtEndOfFrame(Castbar* bar, uint32_t chantTime, std::function<void(Castbar*, uint32_t)> start) {
    co_await plaf::EndOfFrame{};
    start(bar, chantTime);
}

} // namespace

Castbar* Castbar::Instance() { return gCastbar; }

void Castbar::TargetOpenType(OpenType type) {
    _openType = type;
    // MoveInterupt compares against this frame, so that movement reported in the frame of opening
    // does not end the bar.
    m_frameTime = static_cast<int32_t>(plaf::Time::FrameCount());
}

plaf::Slider* Castbar::StraightSlider() const {
    plaf::GameObject* bar = _ProgressBar.Get();
    return bar ? bar->GetComponentInChildren<plaf::Slider>(true) : nullptr;
}

plaf::Slider* Castbar::CircleSlider() const {
    plaf::GameObject* bar = _CircleProgressBar.Get();
    return bar ? bar->GetComponentInChildren<plaf::Slider>(true) : nullptr;
}

void Castbar::OnCreated() {
    Form::OnCreated();
    _slider = plaf::Ref<plaf::Slider>(StraightSlider());
}

void Castbar::OnFirstFrame() {
    Form::OnFirstFrame();
    Init();
}

void Castbar::OnOpen() {
    Form::OnOpen();
    Init();
}

void Castbar::OnFrame() {
    Form::OnFrame();
    StepBar();
}

void Castbar::OnDestroyed() {
    // Destroying a second instance must leave the registered one in place.
    if (gCastbar == this) gCastbar = nullptr;
    Form::OnDestroyed();
}

void Castbar::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Cleared first, so a form opened without a bool argument does not keep the layer choice of an
    // earlier opening. The pointer form of any_cast gives null for another type instead of
    // throwing.
    _isNeedSetLayer = false;
    if (p && p->mArg0.has_value())
        if (const bool* circle = std::any_cast<bool>(&p->mArg0)) _isNeedSetLayer = *circle;
}

void Castbar::Init() {
    // Both OnFirstFrame and OnOpen come here. While an instance is registered, later calls do
    // nothing, so a reopened form does not hide a bar that is already running.
    if (gCastbar) return;
    plaf::SetActive(_ProgressBar, false);
    plaf::SetActive(_QuestSpell, false);
    plaf::SetActive(_InvertSpell, false);
    if (_CircleIcon.Get()) _CircleIcon->GetGameObject()->SetActive(false);
    plaf::SetActive(_CircleProgressBar, false);
    gCastbar = this;
    isDoing = false;
    plaf::SetActive(Immovable, false);
}

void Castbar::BeginShowProgressBar(uint32_t chantTime, int32_t seticon, bool playSound, uint32_t spellId) {
    // Zero means that no spell is given, and the id held so far stays.
    if (spellId != 0) curSpellId = spellId;
    RunHook(CastbarHooks::Get().PauseAutoCombat, kAutoCombatPauseSeconds);
    const float seconds = static_cast<float>(chantTime) / 1000.0f;
    AppGame* game = AppGame::Instance();
    // The wait is given in whole seconds and must outlast the chant: the fraction is cut off and
    // one second added. A chant of 2500 ms gives 2 + 1 = 3 s after the server time, and one of
    // 2000 ms gives 3 s as well.
    if (game && game->IsAutoControl())
        RunHook(CastbarHooks::Get().SetAutoPlayWait,
                AppTime::RealServerTime() + static_cast<int64_t>(std::trunc(seconds)) + 1);
    isDoing = true;
    isPlaySound = playSound;
    plaf::SetActive(_QuestSpell, true);
    plaf::SetActive(_InvertSpell, false);
    // Values other than 1 and 2 leave the sprite as it was, for instance as SetIcon set it.
    if ((seticon == 1 || seticon == 2) && _Icon.Get()) {
        _Icon->spriteName = seticon == 1 ? "gather" : "teleport";
        _Icon->MakePixelPerfect();
    }
    plaf::SetActive(_ProgressBar, true);
    _isShowTime = true;
    _cdTime = seconds;
    // Kept in milliseconds, unlike _cdTime; StepBar divides it by 1000 before it compares the two.
    _chantTime = static_cast<float>(chantTime);
    ProcessSpell(spellId, 1);
}

// Starts the countdown but leaves the circle's object and the current slider alone; SetIcon with
// isCircle true selects those through SwitchSpr.
void Castbar::BeginShowCircleProgressBar(uint32_t chantTime, bool playSound, uint32_t spellId) {
    if (spellId != 0) curSpellId = spellId;
    RunHook(CastbarHooks::Get().PauseAutoCombat, kAutoCombatPauseSeconds);
    isDoing = true;
    isPlaySound = playSound;
    plaf::SetActive(_QuestSpell, false);
    plaf::SetActive(_InvertSpell, false);
    plaf::SetActive(_ProgressBar, false);
    _isShowTime = true;
    _cdTime = static_cast<float>(chantTime) / 1000.0f;
    _chantTime = static_cast<float>(chantTime);
}

// Nothing is written before the wait ends, so an EndShowProgreesBar call earlier in the same frame
// cannot wipe the new bar's state. Until then bIsDoing does not report this bar.
void Castbar::BeginShowInvertBar(uint32_t chantTime) {
    StartTask(StartInvertBarAtEndOfFrame(this, chantTime, [](Castbar* bar, uint32_t time) {
        bar->_isShowTime = false;
        bar->_isShowInvertBar = true;
        bar->isDoing = true;
        plaf::SetActive(bar->_QuestSpell, false);
        plaf::SetActive(bar->_InvertSpell, true);
        plaf::SetActive(bar->_ProgressBar, true);
        bar->_cdTime = static_cast<float>(time) / 1000.0f;
        bar->_chantTime = static_cast<float>(time);
        if (bar->_InvertSlider.Get()) bar->_InvertSlider->SetValue(1);
    }));
}

void Castbar::StepBar() {
    if (_isShowTime) {
        AppGame* game = AppGame::Instance();
        _cdTime -= game ? game->RealDeltaTime(false) : plaf::Time::UnscaledDeltaTime();
        // The share of the time that has passed: with a chant of 2000 ms and 0.5 s left, 1 - 0.5 /
        // 2 = 0.75.
        const float value = 1 - _cdTime / (_chantTime / 1000.0f);
        if (_slider.Get()) _slider->SetValue(value);
        // Ends within the last thousandth of the time, about 2 ms of a 2000 ms chant, so rounding
        // cannot keep a full bar open.
        if (value > 0.999f) EndShowProgreesBar(true, true, SpellInterruptBy::None);
    }
    if (_isShowInvertBar) {
        _cdTime -= plaf::Time::DeltaTime();
        // The share still left, so this slider runs from 1 down to 0: with 0.5 s of 2 s left it
        // stands at 0.25.
        const float value = _cdTime / (_chantTime / 1000.0f);
        if (_InvertSlider.Get()) _InvertSlider->SetValue(value);
        if (value < 0.001f) {
            // EndShowProgreesBar does not touch this flag. Left set, it would bring the next frame
            // here again with the time already below zero, and the bar would end a second time.
            _isShowInvertBar = false;
            EndShowProgreesBar(true, true, SpellInterruptBy::None);
        }
    }
    if (_ItemPrototype && _QuestSpell.Get() && _QuestSpell->ActiveSelf() &&
        (!_pQuestLog || _pQuestLog->IsFinished())) {
        plaf::SetActive(_QuestSpell, false);
        EndShowProgreesBar(true, true, SpellInterruptBy::None);
    }
}

void Castbar::EndShowProgreesBar(bool isFinished, bool playSound, SpellInterruptBy interruptType) {
    (void)interruptType;
    // The hero is moved when the chant ran out, not when it was interrupted. This has to come
    // before the cleanup, which sets the type back to Open_None and would make the test fail.
    if (isFinished && _openType == OpenType::Teleport_Action_Type) {
        RunHook(CastbarHooks::Get().PlaceHero, _moveToTarget, _moveToAction.destPosition);
        RunHook(HeroControllerPort::Get().RunMoveToAction, _moveToAction);
        RunHook(CastbarHooks::Get().SetHeroIdle, false);
    }
    plaf::SetActive(_QuestSpell, false);
    plaf::SetActive(_InvertSpell, false);
    plaf::SetActive(_ProgressBar, false);
    plaf::SetActive(_CircleProgressBar, false);
    curSpellId = 0;
    _isShowTime = false;
    _questId = 0;
    _ItemPrototype = nullptr;
    _questProto = nullptr;
    TargetOpenType(OpenType::Open_None);
    _cdTime = 0;
    RunHook(CastbarHooks::Get().SetHeroIdle, true);
    isDoing = false;
    // The sound needs the consent of both the call that started the bar and the one that ends it.
    if (isPlaySound && playSound)
        if (AppGame* game = AppGame::Instance()) game->PlayAudio("1020_ui_pickup", PlayAudioType::UI, false);
    Form::SafeClose(this, false);
    // The callback is dropped here, not called.
    LifeSkilCallBack = nullptr;
}

void Castbar::SetIcon(uint32_t spellid, bool isCircle) {
    // Comes before the id is looked at, so even spell 0 changes the bar's style.
    SwitchSpr(isCircle, spellid);
    plaf::Sprite* icon = isCircle ? _CircleIcon.Get() : _Icon.Get();
    if (!icon) return;
    if (spellid == 0) {
        icon->spriteName.clear();
        return;
    }
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellid);
    if (proto) DataManager::GetIconPath(proto->siInfo->spellIconId, icon, true);
}

void Castbar::SetIcon(const std::string& iconname) {
    if (_Icon.Get()) _Icon->spriteName = iconname;
}

void Castbar::SwitchSpr(bool isCircle, uint32_t spellID) {
    (void)spellID;
    if (_CircleIcon.Get()) _CircleIcon->GetGameObject()->SetActive(isCircle);
    plaf::SetActive(_CircleProgressBar, isCircle);
    if (_Icon.Get()) _Icon->GetGameObject()->SetActive(!isCircle);
    plaf::SetActive(_ProgressBar, !isCircle);
    plaf::SetActive(_QuestSpell, !isCircle);
    // StepBar writes to whichever slider is held here, so it must follow the style that was just
    // made visible.
    _slider = plaf::Ref<plaf::Slider>(isCircle ? CircleSlider() : StraightSlider());
    _isNeedSetLayer = isCircle;
}

void Castbar::ProcessSpell(uint32_t spellID, uint32_t spellLevel) {
    (void)spellLevel;
    // An id without a prototype leaves the form's active state and the label's text unchanged.
    if (!SpellMgr::Instance().GetSpellPrototype(spellID)) return;
    GetGameObject()->SetActive(true);
    if (lblState.Get()) lblState->SetText(DataManager::GetSpellDesc(spellID));
}

void Castbar::ShowTeleportBar(uint32_t chantTime) {
    GetGameObject()->SetActive(true);
    // Icon 2 is the teleport sprite and spell 0 keeps the current spell id. Passing false for the
    // sound also silences the pickup sound at the end of the bar.
    BeginShowProgressBar(chantTime, 2, false, 0);
    if (AppGame* game = AppGame::Instance()) game->PlayAudio("1026_ui_transfer", PlayAudioType::UI, false);
}

bool Castbar::ShowTeleportAction(const MoveToAction& moveToAction, const plaf::Vector3& pos, uint32_t chantTime,
                                 uint32_t hintId) {
    (void)hintId;
    // A repeated request reports success but keeps the running chant and its first destination.
    if (_openType == OpenType::Teleport_Action_Type) return true;
    // The old bar must end before the new type is set, because ending resets the type to
    // Open_None.
    if (_openType != OpenType::Open_None) EndShowProgreesBar(false, true, SpellInterruptBy::None);
    if (_slider.Get()) _slider->GetGameObject()->SetActive(false);
    plaf::SetActive(_QuestSpell, true);
    plaf::SetActive(_InvertSpell, false);
    _moveToAction = moveToAction;
    _moveToTarget = pos;
    TargetOpenType(OpenType::Teleport_Action_Type);
    RunHook(CastbarHooks::Get().StopAutoWay);
    ShowTeleportBar(chantTime);
    return true;
}

bool Castbar::ShowTeleportMap(InstGUID ins, uint32_t chantTime, uint32_t hintId) {
    (void)hintId;
    // Asking again for the same instance keeps the running bar; another instance ends it and
    // starts a new chant. Unlike a teleport action, this type moves no hero when its time runs
    // out.
    if (_openType == OpenType::Teleport_Hint_Type && ins == _targetInstanceGUID) return true;
    if (_openType != OpenType::Open_None) EndShowProgreesBar(false, true, SpellInterruptBy::None);
    if (_slider.Get()) _slider->GetGameObject()->SetActive(false);
    plaf::SetActive(_QuestSpell, true);
    plaf::SetActive(_InvertSpell, false);
    _targetInstanceGUID = ins;
    TargetOpenType(OpenType::Teleport_Hint_Type);
    RunHook(CastbarHooks::Get().StopAutoWay);
    ShowTeleportBar(chantTime);
    return true;
}

void Castbar::ShowQuest(bool isShowQuest, uint32_t questId) {
    (void)isShowQuest;
    // A quest hint gives way to whatever is already open, where a teleport would replace it.
    if (_openType != OpenType::Open_None) return;
    if (_slider.Get()) _slider->GetGameObject()->SetActive(false);
    plaf::SetActive(_QuestSpell, true);
    plaf::SetActive(_InvertSpell, false);
    TargetOpenType(OpenType::Quest_Hint_Type);
    _questId = questId;
    // Null counts as a log entry that is gone: once a hint item is held, StepBar ends the bar
    // while the quest frame shows.
    _pQuestLog = AskHook<const RuleQuestLog*>(QuestNpcPort::Get().GetQuestLogByEntry, nullptr, questId);
    _questProto = DBMgr::Instance().tblQuestPrototype->GetEntry(questId);
}

void Castbar::MoveInterupt(int32_t frame) {
    // With a bar opened in frame 100, movement in frame 100 is ignored and movement in frame 101
    // ends it as unfinished. Mine hints stay open whatever the hero does.
    if (_openType == OpenType::Open_None || _openType == OpenType::Mine_Hint_Type || frame == m_frameTime) return;
    EndShowProgreesBar(false, true, SpellInterruptBy::None);
}

void Castbar::OnClickSpell() {
    // While the progress bar is visible a click does nothing, so it cannot start the action again.
    if (_ProgressBar.Get() && _ProgressBar->ActiveSelf()) return;
    if (_openType == OpenType::Mine_Hint_Type) RunHook(HeroControllerPort::Get().RunMoveToAction, MoveToAction{});
    else if (_openType == OpenType::Quest_Hint_Type && _ItemPrototype) ProcessSpell(_ItemPrototype->spellId, 1);
}

void Castbar::OnClickHookUp() {
    if (GameSession* session = GameSession::Instance()) session->SendHookUp();
    EndShowProgreesBar(false, false, SpellInterruptBy::Move);
}
