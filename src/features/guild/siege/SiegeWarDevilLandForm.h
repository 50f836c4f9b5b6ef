// "SiegeWarDevilLandForm": the devil land's settings for the holding guild's leader and the
// next post: the entry fee, whether outsiders may enter, and taking the collected income out.
// Numbers in the fields are unsigned decimal 64-bit; a field holding no number reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

namespace plaf {
class ComponentFactory;
}

class SiegeWarDevilLandForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> root, isOutsiderNoEntry;
    plaf::Ref<plaf::InputField> expense, incomeInput;
    plaf::Ref<plaf::Label> income;
    bool m_outsiderNoEntry = false;
    uint64_t m_expense = 0, m_income = 0, m_incomeInput = 0;
    uint32_t m_guild = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SIEGEWADEVILLAND; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The settings' answer: only the holding guild's leader and next post stay.
    void RefreshStatus(uint8_t status, uint64_t expense, uint64_t income, uint32_t guild);
    void Init();
    void OnClickSetOutsiderNoEntry();
    void OnClickAddExpense();
    void OnClickReduceExpense();
    void OnClickSave();
    void OnClickSetExpense();
    void OnClickAddIncome();
    void OnClickReduceIncome();
    void OnClickOutIncome();

    // The unsigned decimal number a text holds; 0 for anything else.
    static uint64_t ReadNumber(const std::string& text);

    static void Register(plaf::ComponentFactory& factory);

private:
    void CapIncomeInput();
    void ShowMark();
};
