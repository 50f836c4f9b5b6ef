// The welfare window of the main screen ("WelfareForm", kind 1098): the week and month cards
// page and the lucky-draw wheel page, always opening on the cards.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class Toggle;
}

class WelfareForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kCardPage = "WeekMonthCardView";
    static constexpr const char* kWheelPage = "RotaryTableView";

    plaf::Ref<plaf::Toggle> weekMonthCardBtn, rotaryTableBtn;
    uint32_t continuetime = 0, endtime = 0;
    int64_t intervaltime = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WELFARE; }
    void OnOpen() override;
    void EventCountdown();
    void OnClickWeekMonthCardView() { SetNextTable(kCardPage, false, false); }
    void OnClickRotaryTableView() { SetNextTable(kWheelPage, false, false); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
