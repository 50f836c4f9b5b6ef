/*
 * Runs the tutorial from trigger to hint. TriggerTutorial matches game events against the trigger
 * table and hands a step id to ActiveTutorial, which starts a coroutine for a forced or a weak
 * step. A forced step opens its window, finds the control and shows a guider; completing it starts
 * the row's nextId, or ends the guide at 0. A weak step shows one hint and does not chain.
 * mGuiderData, the target and the hint object are shared between calls, so EndHint must clear the
 * last two before another forced step begins.
 */
#include "hud/guides/TutorialComponent.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ports/GameStatePort.h"
#include "hud/HudHooks.h"
#include "hud/guides/wupa_Guider.h"
#include "hud/guides/zov_WeakGuide.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTools.h"
#include "ui/AnimationForm.h"
#include "ui/FormManager.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"
#include "ui/UiHooks.h"

namespace {

using TTT = TutorialTrigger::TUTORIAL_TRIGGER_TYPE;

// Handing out a reference to the static pointer lets OnCreated, OnDestroyed and Local share one
// slot without a global variable.
TutorialComponent*& LocalSlot() {
    static TutorialComponent* local = nullptr;
    return local;
}

bool HeroLoading() { return AskHook(HudHooks::Get().HeroIsLoading, false); }

CodeShare::UIMainLayer* MainLayer() { return CodeShare::UIMainLayer::Instance(); }

plaf::GameObject* WindowsRoot() {
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    return manager ? manager->GetRoot() : nullptr;
}

// The window name of a command: the text after the first "|" up to the first "/".
std::string CommandWindowName(const GuiderData& step) {
    if (!step.pTutorialProto) return {};
    const std::string& command = step.pTutorialProto->command;
    const size_t bar = command.find('|');
    if (bar == std::string::npos) return {};
    // "click|Bag/Grid/Item" gives "Bag", and "click|Bag" gives "Bag" too, since substr takes the
    // whole rest when there is no slash.
    const std::string rest = command.substr(bar + 1);
    return rest.substr(0, rest.find('/'));
}

// Opens the window on the main layer unless it is the open top window there.
void OpenAsTop(const std::string& name) {
    CodeShare::UIMainLayer* main = MainLayer();
    if (!main || name.empty()) return;
    if (CodeShare::Form* top = main->TopForm(); top && top->GetGameObject()->Name() == name && top->IsFormShow()) return;
    main->PushForm(name, nullptr);
}

// The path's suffix for a step with extendid, built from the top window; none is built yet.
std::string BuildOpCommandPath() { return {}; }

// The step's control below the windows root (with the top window's suffix for an extendid
// step when one can be built).
plaf::GameObject* GetHintGO(const GuiderData& step) {
    plaf::GameObject* root = WindowsRoot();
    if (!root || step.goPath.empty()) return nullptr;
    // The path is tried as written first, so an extendid step whose plain path already resolves
    // needs no suffix.
    if (plaf::GameObject* found = root->FindByPath(step.goPath)) return found;
    if (!step.pTutorialProto || step.pTutorialProto->extendid == 0) return nullptr;
    const std::string suffix = BuildOpCommandPath();
    if (suffix.empty()) return nullptr;
    std::string path = step.goPath;
    if (const size_t at = path.find("{0}"); at != std::string::npos) path.replace(at, 3, suffix);
    return root->FindByPath(path);
}

} // namespace

TutorialComponent* TutorialComponent::Local() { return LocalSlot(); }

void TutorialComponent::OnCreated() { LocalSlot() = this; }

void TutorialComponent::OnDestroyed() {
    // Only the registered instance clears the slot; if a newer one has taken it over, destroying
    // the older one must not unregister it.
    if (LocalSlot() == this) LocalSlot() = nullptr;
    CloseGuider();
}

// --- triggers ---

bool TutorialComponent::ViceConditionsHold(const tutorial_trigger& row) {
    // Types and values are paired by index and the shorter list sets the count: three types with
    // two values check two conditions. The first one that fails rejects the row.
    const size_t count = std::min(row.viceTriggerType.size(), row.viceTriggervalue.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t value = row.viceTriggervalue[i];
        switch (static_cast<TTT>(row.viceTriggerType[i])) {
        case TTT::TTT_LEVELUP:
            // Both sides are compared as 64-bit signed numbers, so a large unsigned table value
            // cannot turn negative and pass by mistake.
            if (AskHook(HudHooks::Get().HeroLevel, int32_t{0}) < static_cast<int64_t>(value)) return false;
            break;
        case TTT::TTT_ENTER_MAP:
            if (AskHook(GameStatePort::Get().MAPID, uint32_t{0}) != value) return false;
            break;
        case TTT::TTT_OPEN_FORM: {
            CodeShare::UIMainLayer* main = MainLayer();
            CodeShare::Form* top = main ? main->TopForm() : nullptr;
            if (!top || static_cast<uint32_t>(top->GetFormType()) != value) return false;
            break;
        }
        case TTT::TTT_FUNCTION_UNLOCK:
            if (!AskHook(GameStatePort::Get().IsFunctionUnlocked, false, value)) return false;
            break;
        default:
            break;  // an unknown kind counts as met
        }
    }
    return true;
}

bool TutorialComponent::TriggerTutorial(TUTORIAL_TRIGGER_TYPE triggerType, uint32_t triggerValue, bool morethan) {
    // Only these five kinds can start a tutorial. Function unlock is tested as a secondary
    // condition but is refused here as a trigger.
    switch (triggerType) {
    case TTT::TTT_LEVELUP:
    case TTT::TTT_MISSION_ACCEPT:
    case TTT::TTT_MISSION_COMPLETE:
    case TTT::TTT_ENTER_MAP:
    case TTT::TTT_OPEN_FORM:
        break;
    default:
        return false;
    }
    HudHooks& hooks = HudHooks::Get();
    bool fired = false;
    for (const auto& [key, row] : DBMgr::Instance().tblTutorialTrigger->GetHashTable()) {
        // A trigger already recorded for the player is skipped, which keeps each row from firing
        // again.
        if (AskHook(hooks.HasTutorialTrigger, false, row.id)) continue;
        if (row.triggerType != static_cast<uint32_t>(triggerType) || row.active == 0) continue;
        // With morethan, a row passes when its own value is at least the argument: for 10, rows
        // with 10 and 12 pass and a row with 8 does not. Without it the values must be equal.
        if (morethan ? row.triggerValue < triggerValue : row.triggerValue != triggerValue) continue;
        if (row.viceTriggerType.empty()) {
            RunHook(hooks.AddTutorialTrigger, row.id);
            ActiveTutorial(row.tutorialId, row.tutorialType == 1);
            // A row without secondary conditions ends the scan at once, while rows with them let
            // it go on, so one call can start several of those.
            return true;
        }
        if (!ViceConditionsHold(row)) continue;
        // Set before ActiveTutorial, because the step coroutines test this flag and hold the step
        // back, frame by frame, while it is true.
        mIsWaiting = triggerValue == static_cast<uint32_t>(CodeShare::FormType::FORM_TYPE_CG);
        RunHook(hooks.AddTutorialTrigger, row.id);
        ActiveTutorial(row.tutorialId, row.tutorialType == 1);
        fired = true;
    }
    return fired;
}

// --- steps ---

void TutorialComponent::ActiveTutorial(uint32_t guiderId, bool isWeak) {
    // Replaced even when the id has no row. SendCurTutorialComplete later reads nextId from here.
    mGuiderData = GuiderData(guiderId);
    const tutorial_proto* row = mGuiderData.pTutorialProto;
    if (!row) return;
    // The row's delay is in milliseconds: 1500 waits 1.5 seconds.
    const float wait = static_cast<float>(row->delay) / 1000;
    if (isWeak) {
        StartTask(WeakStep(mGuiderData, wait));
        return;
    }
    // Without this, ParseTutoCommands would return early on the old hint object or reuse the old
    // target for the new step.
    EndHint();
    StartTask(ForcedStep(mGuiderData, wait));
}

// The step is taken by value: the coroutine outlives the call that started it, and ActiveTutorial
// may replace mGuiderData while it waits.
plaf::Task TutorialComponent::ForcedStep(GuiderData step, float wait) {
    while (HeroLoading() || mIsWaiting) co_await plaf::EndOfFrame{};
    if (wait > 0) co_await plaf::WaitSeconds(wait);
    RunHook(HudHooks::Get().SuspendAutoWay4Control);
    // A pushform step has no hint to tap, so it opens its window and completes itself, moving
    // straight on to nextId.
    if (step.m_command == "pushform") {
        if (CodeShare::UIMainLayer* main = MainLayer()) main->PushForm(step.goPath, nullptr);
        OnTutorialClick(true);
        co_return;
    }
    ParseTutoCommands(step);
}

void TutorialComponent::ParseTutoCommands(const GuiderData& step) {
    if (m_TutorialHintObject || step.m_command.empty()) return;
    if (step.m_command != "click") return;  // "clickslot" is known and does nothing
    // The window is opened before the search, since the control is looked up among the windows
    // below the root.
    OpenAsTop(CommandWindowName(step));
    if (!m_TutorialTargetObject) m_TutorialTargetObject = plaf::Ref<plaf::GameObject>(GetHintGO(step));
    plaf::GameObject* target = m_TutorialTargetObject.Get();
    if (!target) {
        // A missing control ends the guide, or waits (auto-way stays suspended) when the step says so.
        if (step.IsCheckWaitCondition()) EndHint();
        return;
    }
    BeginHint(target, step);
}

bool TutorialComponent::BeginHint(plaf::GameObject* target, const GuiderData& step) {
    CodeShare::UIMainLayer* main = MainLayer();
    // The first hint element names the guider window to open; the second is the placement word. A
    // step without hints takes the error path.
    CodeShare::Form* form = main && !step.hints.empty() ? main->PushForm(step.hints[0], nullptr) : nullptr;
    auto* guider = dynamic_cast<wupa_Guider*>(form);
    if (!guider) {
        plaf::Log::Error("GuildPrefab null");
        return false;
    }
    m_TutorialHintObject = plaf::Ref<wupa_Guider>(guider);
    m_IsInTutorial = true;
    guider->BeginHint(target, step, step.hints);
    // A free value above zero completes the step by itself after that delay. Unlike the row's
    // delay, it is not divided by 1000.
    if (const uint32_t free = step.pTutorialProto ? step.pTutorialProto->free : 0; free > 0)
        Invoke(kFreeHintCall, static_cast<float>(free), [this] { OnTutorialClick(false); });
    return true;
}

void TutorialComponent::OnTutorialClick(bool) {
    // A tap cancels the pending automatic completion, so one step cannot complete twice and skip
    // the next.
    CancelInvoke(kFreeHintCall);
    SendCurTutorialComplete();
}

void TutorialComponent::SendCurTutorialComplete() {
    // Without a hero nothing advances or closes; the current hint stays as it is.
    if (!AskHook(UiHooks::Get().HeroExists, false)) return;
    const uint32_t next = mGuiderData.pTutorialProto ? mGuiderData.pTutorialProto->nextId : 0;
    if (next != 0) ActiveTutorial(next, false);
    else EndHint();
}

void TutorialComponent::EndHint() {
    CancelInvoke(kEndHintCall);
    // Counterpart of the suspend in ForcedStep. It also runs when no hint was shown, as
    // ActiveTutorial calls EndHint before every forced step.
    RunHook(HudHooks::Get().AwakeAutoWay4Control);
    m_TutorialTargetObject = {};
    CurInTutorial = 0;
    CloseGuider();
    m_IsInTutorial = false;
}

void TutorialComponent::CloseGuider() {
    m_IsInTutorial = false;
    // The Ref may already be empty if the window has gone, so closing twice does no harm.
    if (wupa_Guider* guider = m_TutorialHintObject.Get()) guider->IsMustClose(true);
    m_TutorialHintObject = {};
}

plaf::Task TutorialComponent::WeakStep(GuiderData step, float wait) {
    while (HeroLoading() || mIsWaiting) co_await plaf::EndOfFrame{};
    if (wait > 0) co_await plaf::WaitSeconds(wait);
    // The callback restarts this step with a wait of 0, which skips this branch; otherwise it
    // would queue itself behind each next window. With no window on top the step ends unshown.
    if (step.id == 10 && wait > 0) {
        // This step shows once the window now on top closes.
        CodeShare::UIMainLayer* main = MainLayer();
        if (CodeShare::Form* top = main ? main->TopForm() : nullptr) {
            plaf::Ref<TutorialComponent> self(this);
            top->m_onCloseCallBack = [self, step] {
                if (TutorialComponent* tutorial = self.Get()) tutorial->StartTask(tutorial->WeakStep(step, 0));
            };
        }
        co_return;
    }
    plaf::GameObject* target = GetHintGO(step);
    // Unlike a forced step, the control must be found before its window is opened, so a missing
    // one ends the step with nothing opened.
    if (!target) co_return;
    OpenAsTop(CommandWindowName(step));
    CodeShare::UIMainLayer* main = MainLayer();
    if (auto* hint = dynamic_cast<zov_WeakGuide*>(main ? main->PushForm("zov_WeakGuide", nullptr) : nullptr))
        hint->BeginHint(target, step, step.hints);
}

// --- input lock and queries ---

void TutorialComponent::SetAllControl(bool enable) {
    if (plaf::GameObject* root = WindowsRoot()) {
        // Colliders named "Filter_NoButton" keep their state in both directions. The touch hook
        // below runs even when there is no windows root.
        for (plaf::BoxCollider* box : plaf::UiTools::ComponentsInChildren<plaf::BoxCollider>(*root, true))
            if (box->GetGameObject()->Name() != "Filter_NoButton") box->SetEnabled(enable);
        for (plaf::ScrollView* scroll : plaf::UiTools::ComponentsInChildren<plaf::ScrollView>(*root, true))
            scroll->SetEnabled(enable);
    }
    RunHook(HudHooks::Get().EnableTouchInput, enable);
}

bool TutorialComponent::IsPlayFormAnim() const {
    CodeShare::UIMainLayer* main = MainLayer();
    auto* animated = dynamic_cast<CodeShare::AnimationForm*>(main ? main->TopForm() : nullptr);
    return animated && animated->IsPlayingAnimation();
}

bool TutorialComponent::IsInTopForm(plaf::GameObject* object) const {
    auto* form = object ? object->GetComponent<CodeShare::Form>() : nullptr;
    // An object that is null or carries no Form counts as being on top; only windows are really
    // compared.
    if (!form) return true;
    CodeShare::UIMainLayer* main = MainLayer();
    CodeShare::Form* top = main ? main->TopForm() : nullptr;
    if (!top) return false;
    if (auto* tabs = dynamic_cast<CodeShare::TableForm*>(top))
        if (tabs->IsActiveTable(dynamic_cast<CodeShare::TableForm*>(form))) return true;
    // Windows are compared by type, not by instance, so another window of the same type also
    // counts.
    return form->GetFormType() == top->GetFormType();
}

void TutorialComponent::RepeatCheckPathMove() {
    CodeShare::UIMainLayer* main = MainLayer();
    // Stops the repeating check once the main view is the topmost window; until then each call
    // changes nothing.
    if (main && main->IsTopmostFormInShowByType(CodeShare::FormType::FORM_TYPE_MAINVIEW))
        CancelInvoke(kRepeatCheckPathMoveCall);
}
