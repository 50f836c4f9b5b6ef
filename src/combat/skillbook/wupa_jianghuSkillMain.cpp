/*
 * Registers both views as child tables when the window awakes, then switches between them with
 * SetNextTable, first by the opening argument and later by the button messages.
 */
#include "combat/skillbook/wupa_jianghuSkillMain.h"

void wupa_jianghuSkillMain::Awake() {
    TableForm::Awake();
    AddChild(kExpertView, false);
    AddChild(kJianghuSkillView, false);
}

void wupa_jianghuSkillMain::OnOpen() {
    TableForm::OnOpen();
    switch (_arg) {
    case FORM_ARG::SHOW_EXPERT: SetNextTable(kExpertView, false, false); break;
    case FORM_ARG::SHOW_JIANGHUSKILL: SetNextTable(kJianghuSkillView, false, false); break;
    // A value outside the two enumerators selects no tab here.
    default: break;
    }
}

void wupa_jianghuSkillMain::OnClickJueJiBtn() { SetNextTable(kJianghuSkillView, false, false); }

void wupa_jianghuSkillMain::OnClickGuanTongBtn() { SetNextTable(kExpertView, false, false); }

bool wupa_jianghuSkillMain::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // The strings must match the messages sent by the buttons; others return false.
    if (message == "OnClickJueJiBtn") OnClickJueJiBtn();
    else if (message == "OnClickGuanTongBtn") OnClickGuanTongBtn();
    else return false;
    return true;
}
