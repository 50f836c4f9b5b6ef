// The owner of the main view's NPC action button: the unit it serves, or the quest action it
// offers.
#pragma once

#include <functional>

#include "platform/ObjectRef.h"

class LocatableController;
class NpcBubbleForm;
class QuestLog;

class NpcBubble {
public:
    static NpcBubble& Instance();

    plaf::Ref<NpcBubbleForm> mNpcBubbleForm;
    plaf::Ref<LocatableController> mUnitController;

    // The button for that unit (null: closed); nothing when it serves that unit already.
    void ShowBuble(LocatableController* unit);
    // The button offers the quest's action while `test` holds; the condition index is unused.
    void ChangeFunction(QuestLog* log, int condIdx, std::function<void()> cb, std::function<bool()> test);
    LocatableController* GetUnitController() const { return mUnitController.Get(); }

private:
    NpcBubbleForm* Form();
};
