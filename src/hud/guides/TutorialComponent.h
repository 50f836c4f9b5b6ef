// The guides of the local player: turns game moments (a level reached, a quest taken or
// handed in, a map entered, a window opened) into forced guides (the guider window around
// one control, step after step by clicks) and weak guides (a self-closing hint). Every
// trigger row fires once per character. It sits on the hero controller's object, which
// adds it; everything that triggers, blocks or ends a guide reaches it by a direct call.
#pragma once

#include <cstdint>
#include <set>

#include "data/rows/TutorialRows.h"
#include "hud/guides/GuiderData.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

class wupa_Guider;

class TutorialComponent : public plaf::Component {
public:
    using TUTORIAL_TRIGGER_TYPE = TutorialTrigger::TUTORIAL_TRIGGER_TYPE;
    // Delayed calls by name.
    static constexpr const char* kFreeHintCall = "WaitRemoveFreeHint";
    static constexpr const char* kEndHintCall = "EndHint";
    static constexpr const char* kRepeatCheckPathMoveCall = "RepeatCheckPathMove";

    // The component of the local hero's controller; null when there is none.
    static TutorialComponent* Local();

    plaf::Ref<wupa_Guider> m_TutorialHintObject;
    plaf::Ref<plaf::GameObject> m_TutorialTargetObject;
    std::set<int> conditions;  // kept by the main view; the guides do not read it
    uint32_t CurInTutorial = 0;
    GuiderData mGuiderData;    // the step started last
    bool mIsWaiting = false;   // pending steps wait while it is set

    bool IsInTutorial() const { return m_IsInTutorial; }

    // Fires the matching trigger rows; true when one fired.
    bool TriggerTutorial(TUTORIAL_TRIGGER_TYPE triggerType, uint32_t triggerValue, bool morethan);
    void ActiveTutorial(uint32_t guiderId, bool isWeak);
    // The current forced step is done (its control clicked, or its free time over).
    void OnTutorialClick(bool toNext);
    void EndHint();
    void CloseGuider();
    void CancelWaitState() { mIsWaiting = false; }
    void CheckTriggerCondition(int condition) { conditions.insert(condition); }
    void RemoveWaitCommand(int condition) { conditions.erase(condition); }
    // Run after window and scene changes; nothing to do yet.
    void CheckForm() {}

    // Switch input under the windows root off (on): box colliders except on "Filter_NoButton"
    // objects, scroll views and the hero's touch input.
    void DisableAllControl() { SetAllControl(false); }
    void EnableAllControl() { SetAllControl(true); }

    bool IsPlayFormAnim() const;
    bool IsInTopForm(plaf::GameObject* object) const;
    void RepeatCheckPathMove();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Whether every extra condition of the row holds.
    static bool ViceConditionsHold(const tutorial_trigger& row);
    plaf::Task ForcedStep(GuiderData step, float wait);
    plaf::Task WeakStep(GuiderData step, float wait);
    // Waits while the hero loads or mIsWaiting is set, then `wait` seconds once.
    plaf::Task WaitToStart(float wait);
    void ParseTutoCommands(const GuiderData& step);
    bool BeginHint(plaf::GameObject* target, const GuiderData& step);
    void SendCurTutorialComplete();
    void SetAllControl(bool enable);

    bool m_IsInTutorial = false;
};
