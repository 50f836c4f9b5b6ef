// The NPC action button of the main view: a name on a button that either clicks a nearby
// NPC or runs a quest's special action while the quest's test holds.
#pragma once

#include <functional>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class QuestLog;
class UnitController;
namespace plaf {
class Label;
}

class NpcBubbleForm : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> mName;
    ObjGUID mGuid;
    std::function<bool()> mFinishSpeicalFunc;
    std::function<void()> mSpeicalFunc;

    void SetNpcData(UnitController& unit);
    void SetQuestObjData(const QuestLog& quest);
    void OnClick();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;
};
