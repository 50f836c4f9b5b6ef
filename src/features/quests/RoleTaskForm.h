// The quest book: a short class list on one side and one page per class (main line, branch
// line and family, daily, liveness) on the other. It asks for the activity data on every
// opening and starts on the main-line page unless its argument names another class.
#pragma once

#include <string_view>

#include "data/rows/QuestEnums.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class Toggle;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class RoleTaskForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kMainLineTaskView = "MainLineTaskView";
    static constexpr const char* kBranchLineTaskView = "BranchLineTaskView";
    static constexpr const char* kActiveTaskView = "ActiveTaskView";
    static constexpr const char* kDailyTaskView = "DailyTaskView";

    plaf::Ref<CodeShare::UIItemGrid> taskTypeGrid;
    CodeShare::UIItemDataList taskTypeList;
    QuestClass m_defaultQuestType = QuestClass::MainLine;
    // The tab toggles of the template.
    plaf::Ref<plaf::Toggle> mainLineToggle, branchLineToggle, dailyToggle, activeToggle;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_TASK; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickOpenMainLineTaskView(bool on) { OpenIfOn(on, kMainLineTaskView); }
    void OnClickOpenBranchLineTaskView(bool on) { OpenIfOn(on, kBranchLineTaskView); }
    void OnClickOpenDailyTaskView(bool on) { OpenIfOn(on, kDailyTaskView); }
    void OnClickOpenActiveTaskView(bool on) { OpenIfOn(on, kActiveTaskView); }
    void OnClickOpenActivetyMapView() {}
    void OnClickClose() { SafeClose(); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OpenIfOn(bool on, const char* page);
    // Asks for the page; a page left closed by the book's last close is entered again.
    void RequestPage(const char* page);
};
