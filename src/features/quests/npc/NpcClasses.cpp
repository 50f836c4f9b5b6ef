/*
 * Binds template names to the C++ classes of the NPC windows and cells, and template field names
 * to their members. Each block registers one class, adds the fields of its base kind through the
 * shared helper for that kind, then chains the fields of the class itself.
 */
#include "features/quests/npc/NpcClasses.h"

#include "features/quests/npc/NPCBubblingBox.h"
#include "features/quests/npc/NpcBubbleForm.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcChatForm.h"
#include "features/quests/npc/SubmitItemForm.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace NpcClasses {

// The quoted names are what the templates use, so they keep their spelling, as in
// "m_chatDailogLabel", even if a C++ member is renamed. The compiler checks the member pointers
// but not the strings.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<NpcBubblingManager>("NpcBubblingManager");
        CodeShare::FormFields(b);
        b.Field("mTemplate", &NpcBubblingManager::mTemplate);
    }
    {
        auto b = factory.Register<NPCBubblingBox>("NPCBubblingBox");
        CodeShare::FormFields(b);
        b.Field("tipsLabel", &NPCBubblingBox::tipsLabel)
            .Field("tipsBG", &NPCBubblingBox::tipsBG)
            .Field("m_height", &NPCBubblingBox::m_height)
            .Field("m_time", &NPCBubblingBox::m_time)
            .Field("m_panel", &NPCBubblingBox::m_panel)
            .Field("OffsetY", &NPCBubblingBox::OffsetY);
    }
    {
        auto b = factory.Register<NpcBubbleForm>("NpcBubbleForm");
        CodeShare::AnimationFormFields(b);
        b.Field("mName", &NpcBubbleForm::mName);
    }
    {
        using W = NpcChatForm;
        // State of one conversation, such as m_chatId or m_OnFinished, is not bound here. Both
        // text intervals default to 0.02, so OnClickFastForward, which copies the fast one over
        // the other, changes the speed only once the two differ.
        auto b = factory.Register<W>("NpcChatForm");
        CodeShare::TableFormFields(b);
        b.Field("m_chatDailogLabel", &W::m_chatDailogLabel)
            .Field("imageBg1", &W::imageBg1)
            .Field("imageBg2", &W::imageBg2)
            .Field("imageBg3", &W::imageBg3)
            .Field("waitTime", &W::waitTime)
            .Field("m_chatName", &W::m_chatName)
            .Field("m_NpcName", &W::m_NpcName)
            .Field("m_NomalObj", &W::m_NomalObj)
            .Field("m_CutsceneObj", &W::m_CutsceneObj)
            .Field("mAwardGrid", &W::mAwardGrid)
            .Field("m_Cutscenelbl", &W::m_Cutscenelbl)
            .Field("m_CutSceneBg", &W::m_CutSceneBg)
            .Field("m_TextIntervalFast", &W::m_TextIntervalFast)
            .Field("m_TextInterval", &W::m_TextInterval);
    }
    {
        // mItemData stays unbound, as it holds the answer record and not a widget.
        auto b = factory.Register<NPCAnswerItemSlot>("NPCAnswerItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblAnswerLabel", &NPCAnswerItemSlot::lblAnswerLabel);
    }
    {
        auto b = factory.Register<SubmitItemForm>("SubmitItemForm");
        CodeShare::FormFields(b);
        b.Field("itemGrid", &SubmitItemForm::itemGrid);
    }
}

} // namespace NpcClasses
