/*
 * Decides what the main view's action button stands for and hands it to NpcBubbleForm: a unit
 * through ShowBuble, or a quest action with its test through ChangeFunction. The unit is
 * remembered here, and the form asks for it when it is clicked.
 */
#include "features/quests/npc/NpcBubble.h"

#include "features/quests/QuestLog.h"
#include "features/quests/npc/NpcBubbleForm.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "world/UnitController.h"

NpcBubble& NpcBubble::Instance() {
    static NpcBubble bubble;
    return bubble;
}

NpcBubbleForm* NpcBubble::Form() {
    // Looked up on first use and again once the reference is empty; the result stays null while
    // there is no main view.
    if (!mNpcBubbleForm) {
        MainView* main = MainView::Instance();
        CodeShare::AnimationForm* form = main ? main->pNpcBubbleForm.Get() : nullptr;
        mNpcBubbleForm = plaf::Ref<NpcBubbleForm>(dynamic_cast<NpcBubbleForm*>(form));
    }
    return mNpcBubbleForm.Get();
}

void NpcBubble::ShowBuble(LocatableController* unit) {
    if (unit == mUnitController.Get()) return;
    mUnitController = plaf::Ref<LocatableController>(unit);
    NpcBubbleForm* form = Form();
    if (!form) return;
    auto* served = dynamic_cast<UnitController*>(unit);
    if (!served) {
        form->Close();
        return;
    }
    form->Open();
    form->SetNpcData(*served);
}

void NpcBubble::ChangeFunction(QuestLog* log, int, std::function<void()> cb, std::function<bool()> test) {
    NpcBubbleForm* form = Form();
    if (!form) return;
    // Test and action are replaced together, so a new action is not judged by an old test.
    form->mFinishSpeicalFunc = std::move(test);
    form->mSpeicalFunc = std::move(cb);
    if (log) form->SetQuestObjData(*log);
    if (!form->GetGameObject()->ActiveSelf() || form->IsClosed()) form->Open();
}
