/*
 * Adds the card and wheel pages on Awake, then on each opening selects the card page and reads the
 * lucky-draw times again; button messages switch pages by name.
 */
#include "features/commerce/welfare/WelfareForm.h"

#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "platform/ui/Controls.h"

void WelfareForm::Awake() {
    TableForm::Awake();
    AddChild(kCardPage, true);
    AddChild(kWheelPage, true);
}

void WelfareForm::OnOpen() {
    TableForm::OnOpen();
    SetNextTable(kCardPage, false, false);
    // Sets the toggle to agree with the page just selected; an unbound reference skips this step.
    if (plaf::Toggle* toggle = weekMonthCardBtn.Get()) toggle->SetValue(true);
    EventCountdown();
}

void WelfareForm::EventCountdown() {
    continuetime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawActivityDuration);
    endtime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawEndTime);
    intervaltime = DataRules::GetGlobalValueValue(global_value_Id::LuckyDrawIntervalTime);
}

bool WelfareForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickWeekMonthCardView") OnClickWeekMonthCardView();
    else if (message == "OnClickRotaryTableView") OnClickRotaryTableView();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    // True tells the caller the message was handled; unknown names have already returned false.
    return true;
}
