// The quest book's list pages: a quest list with the selected quest's name, description,
// target text and rewards. The main-line page lists the main-line quests held and takeable,
// the branch page the held quests of one class (branch line, or family when the book asks).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/rows/QuestEnums.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
class QuestLog;

class QuestTaskPage : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> taskGrid;
    plaf::Ref<plaf::Label> taskName, taskTarget, taskDes;
    plaf::Ref<CodeShare::UIItemGrid> awardGrid;
    QuestLog* currQuest = nullptr;
    CodeShare::UIItemDataList taskList, awardList;

    void OnOpen() override;
    void InitComponent();
    virtual void OnSelectTask(CodeShare::UIItemSlot* cell);
    void SetTaskInfo();
    void GetAwardData();
    // Builds the list, selects index 0 and hands the list to the quest grid.
    void GetTaskData();
    void OnClickGiveUpTask() {}
    void OnClickGetTask() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    // The page's own records, in order.
    virtual void AppendTasks(CodeShare::UIItemDataList& list) = 0;
    // After each target text.
    virtual void OnTargetShown() {}
    // After the detail was cleared.
    virtual void OnDetailCleared() {}
    // The hero's accepted quests of the class, in storage order.
    static void AppendHeld(CodeShare::UIItemDataList& list, QuestClass questClass);
};

class MainLineTaskView : public QuestTaskPage {
protected:
    void AppendTasks(CodeShare::UIItemDataList& list) override;
    // The target label's collider fits the label.
    void OnTargetShown() override;
};

class BranchLineTaskView : public QuestTaskPage {
public:
    plaf::Ref<plaf::GameObject> m_noQuestHint;
    QuestClass m_targetQuestType = QuestClass::BranchLine;

    void OnOpen() override;

protected:
    void AppendTasks(CodeShare::UIItemDataList& list) override;
};
