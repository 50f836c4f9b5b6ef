// The NPC window telling which condition of an activity the hero misses (kind 1026): the
// level, the time or the items, each with its text from the function's branch rows.
#pragma once

#include "features/quests/npc/NotEnoughConditionState.h"
#include "features/quests/npc/NpcFunctionForm.h"

class NpcNotEnoughConditionForm : public NpcFunctionForm {
public:
    NotEnoughConditionState state = NotEnoughConditionState::None;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_NPC_NOT_ENOUGH_CONDITION;
    }
    bool IsNeedSetLayer() override { return true; }
};
