// The quest book's daily page: the hero's accepted daily ring quests like the other list
// pages, a go button and the fast finish of the current ring quest for a price that rises
// with each fast finish of the day (global value 45), up to the day's limit.
#pragma once

#include <cstdint>

#include "features/quests/QuestTaskPages.h"

class GlobalValue;

class DailyTaskView : public QuestTaskPage {
public:
    plaf::Ref<plaf::GameObject> dailBtn;
    int32_t dailyFinshCount = 0;
    const GlobalValue* ringTaskCost = nullptr;

    void OnOpen() override;
    void OnSelectTask(CodeShare::UIItemSlot* cell) override;
    // Shows child object number 3 while the quest grid has made fewer than 2 cells.
    void SetLabelActive();
    // 380: the fast finishes used today.
    void GetDailyFinshCount();
    void OnClickDailGo();
    void OnClickDailFinish();
    void ConfirmFastFinish();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void AppendTasks(CodeShare::UIItemDataList& list) override { AppendHeld(list, QuestClass::Daily); }
    void OnDetailCleared() override;
};
