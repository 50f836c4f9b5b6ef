/*
 * Turns the condition handed over in the form parameter into one text of the NPC's function.
 * SetupArg stores the state first, and OnOpen picks branch row 0, 1 or 2 by it.
 */
#include "features/quests/npc/NpcNotEnoughConditionForm.h"

#include "ui/FormParamter.h"

void NpcNotEnoughConditionForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (!p) return;
    ReadNpcArgs(p->mArg2, p->mArg0, p->mArg3);
    // Without a state argument this falls back to None, for which OnOpen shows no branch text.
    const auto* value = CodeShare::ArgAs<NotEnoughConditionState>(p->mArg1);
    state = value ? *value : NotEnoughConditionState::None;
}

void NpcNotEnoughConditionForm::OnOpen() {
    NpcFunctionForm::OnOpen();
    switch (state) {
    case NotEnoughConditionState::LvNotEnough: ShowBranchText(contentLbl, npcFunc, 0); break;
    case NotEnoughConditionState::TimeWrong: ShowBranchText(contentLbl, npcFunc, 1); break;
    case NotEnoughConditionState::ItemNotEnough: ShowBranchText(contentLbl, npcFunc, 2); break;
    default: break;
    }
}
