/*
 * Runs the action button: a click goes to the quest action while its test holds, otherwise to the
 * unit kept by NpcBubble. OnFrame closes the button when the unit has left the world or the test
 * fails.
 */
#include "features/quests/npc/NpcBubbleForm.h"

#include "app/AppGame.h"
#include "data/DataManager.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/npc/NpcBubble.h"
#include "platform/ui/Widget.h"
#include "world/Unit.h"
#include "world/UnitController.h"

void NpcBubbleForm::SetNpcData(UnitController& unit) {
    if (plaf::Label* label = mName.Get())
        label->SetText(DataManager::GetCreatureNameByNameFlag(unit.GetLocatable<Unit>(), false));
    mGuid = unit.Guid;
}

void NpcBubbleForm::SetQuestObjData(const QuestLog& quest) {
    const QuestPrototype* proto = quest.GetQuestProto();
    // A quest without conditions has no object to name, so the label and mGuid stay as they were.
    if (!proto || proto->questConditions.empty()) return;
    if (plaf::Label* label = mName.Get())
        label->SetText(DataManager::GetQuestObjName(proto->questConditions[0].forNavInfo));
    // An empty identifier turns off the presence check in OnFrame, as a quest action has no unit
    // to watch.
    mGuid = ObjGUID();
}

void NpcBubbleForm::OnClick() {
    if (mFinishSpeicalFunc && mFinishSpeicalFunc()) {
        if (mSpeicalFunc) mSpeicalFunc();
        return;
    }
    if (LocatableController* unit = NpcBubble::Instance().GetUnitController()) unit->OnClick();
}

void NpcBubbleForm::OnFrame() {
    AnimationForm::OnFrame();
    if (mGuid.value != 0) {
        const AppGame* game = AppGame::Instance();
        if (!game || !game->GetLocatableController(mGuid)) Close();
    }
    if (mFinishSpeicalFunc && !mFinishSpeicalFunc()) {
        Close();
        // Dropping the test keeps this from closing the button again next frame, and OnClick no
        // longer runs the action without it.
        mFinishSpeicalFunc = nullptr;
    }
}

bool NpcBubbleForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClick") return false;
    OnClick();
    return true;
}
