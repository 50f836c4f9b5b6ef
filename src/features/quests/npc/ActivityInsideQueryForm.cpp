/*
 * Shows a text and a creature's name taken from the opening arguments. SetupArg stores both and
 * OnOpen writes them to the labels, so the arguments have to be set before the window opens.
 */
#include "features/quests/npc/ActivityInsideQueryForm.h"

#include "data/DataManager.h"
#include "features/quests/npc/NpcFunctionForm.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Creature.h"

void ActivityInsideQueryForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Cleared before the null check, so an opening without arguments keeps neither the old text
    // nor the old borrowed pointer.
    argStr.clear();
    pCreature = nullptr;
    if (!p) return;
    if (const auto* text = CodeShare::ArgAs<std::string>(p->mArg0)) argStr = *text;
    pCreature = NpcFunctionForm::CreatureArg(p->mArg1);
}

void ActivityInsideQueryForm::OnOpen() {
    TableForm::OnOpen();
    if (plaf::Label* label = desLbl.Get()) label->SetText(argStr);
    if (pCreature)
        if (plaf::Label* label = npcName.Get()) label->SetText(DataManager::GetCreatureNameByNameFlag(pCreature, true));
}

void ActivityInsideQueryForm::OnClickClose() { SafeClose(); }

bool ActivityInsideQueryForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
