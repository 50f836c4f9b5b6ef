/*
 * Lets posts 0 and 1 of the holding guild set the devil land's fee and entry rule and draw out its
 * income. Opening hides the content and sends a request; the answer's callback shows it or closes
 * the window, while a separate event makes Init copy the manager's figures into the form. Edits
 * stay in the form until a save button writes them to the manager and has them sent. The number
 * buttons read their input field afresh, so typed values count too.
 */
#include "features/guild/siege/SiegeWarDevilLandForm.h"

#include <charconv>
#include <limits>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "data/DataManager.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kRefusedText = 16068, kSavedText = 13200, kFeeSetText = 12413;
constexpr uint32_t kTooMuchText = 15807, kBoxConfirmText = 802;
constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();

uint64_t FieldNumber(const plaf::Ref<plaf::InputField>& field) {
    return field ? SiegeWarDevilLandForm::ReadNumber(field.Get()->Value()) : 0;
}
void Show(const plaf::Ref<plaf::InputField>& field, uint64_t value) {
    if (plaf::InputField* f = field.Get()) f->SetValue(std::to_string(value));
}
} // namespace

// Accepts text only if all of it is one number that fits 64 bits; an empty text, "12a", "-5" or an
// overflow gives 0, so callers cannot tell these from a typed 0.
uint64_t SiegeWarDevilLandForm::ReadNumber(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [next, err] = std::from_chars(text.data(), end, value);
    return err == std::errc() && next == end ? value : 0;
}

void SiegeWarDevilLandForm::OnOpen() {
    if (plaf::GameObject* content = root.Get()) content->SetActive(false);
    CodeShare::Form::OnOpen();
    // The answer may come after the window is gone, so the callback holds a ref and checks it
    // instead of using this directly.
    plaf::Ref<SiegeWarDevilLandForm> self(this);
    SiegeWarMgr::Instance().SendDevilLandInfo([self](uint8_t status, uint64_t fee, uint64_t collected, uint32_t guild) {
        if (SiegeWarDevilLandForm* form = self.Get()) form->RefreshStatus(status, fee, collected, guild);
    });
}

// Only the guild is used from the answer; Init takes the figures from the manager. The content
// appears for post 0 or 1 of the very guild named in the answer; a player without a guild gets
// post -1 and is refused.
void SiegeWarDevilLandForm::RefreshStatus(uint8_t, uint64_t, uint64_t, uint32_t guild) {
    const Gang* gang = Hero::Instance().m_gang.get();
    const int8_t post = gang ? gang->m_selfGangTitle : -1;
    if ((post != 0 && post != 1) || !gang || guild != gang->m_selfGangId()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kRefusedText), true);
        SafeClose();
        return;
    }
    if (plaf::GameObject* content = root.Get()) content->SetActive(true);
}

void SiegeWarDevilLandForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::SiegeRefreshDevilLandData) Init();
}

void SiegeWarDevilLandForm::Init() {
    const SiegeWarMgr& mgr = SiegeWarMgr::Instance();
    m_guild = mgr.m_DevilLandGuildId;
    m_outsiderNoEntry = mgr.OutsiderNoEntry();
    m_expense = mgr.m_DevilLandExpense;
    m_income = mgr.m_DevilLandIncome;
    m_incomeInput = 0;
    ShowMark();
    Show(expense, m_expense);
    if (plaf::Label* label = income.Get()) label->SetText(std::to_string(m_income));
    Show(incomeInput, 0);
}

void SiegeWarDevilLandForm::ShowMark() {
    if (plaf::GameObject* mark = isOutsiderNoEntry.Get()) mark->SetActive(m_outsiderNoEntry);
}

void SiegeWarDevilLandForm::OnClickSetOutsiderNoEntry() {
    // Changes only the form's copy and the mark; the manager learns of it in OnClickSave.
    m_outsiderNoEntry = !m_outsiderNoEntry;
    ShowMark();
}

void SiegeWarDevilLandForm::OnClickAddExpense() {
    plaf::Log::Info("devil land: fee plus");
    const uint64_t value = FieldNumber(expense);
    // At the largest 64-bit value the fee stays put, since one more would wrap to 0.
    m_expense = value == kLargest ? value : value + 1;
    Show(expense, m_expense);
}

void SiegeWarDevilLandForm::OnClickReduceExpense() {
    plaf::Log::Info("devil land: fee minus");
    const uint64_t value = FieldNumber(expense);
    // 0 stays 0, as an unsigned 0 - 1 would wrap to the largest value.
    m_expense = value == 0 ? 0 : value - 1;
    Show(expense, m_expense);
}

void SiegeWarDevilLandForm::OnClickSave() {
    SiegeWarMgr& mgr = SiegeWarMgr::Instance();
    // SendExpenseAndStatus takes no arguments, so both settings are put into the manager before
    // the call.
    mgr.OutsiderNoEntry(m_outsiderNoEntry);
    m_expense = FieldNumber(expense);
    mgr.m_DevilLandExpense = m_expense;
    mgr.SendExpenseAndStatus();
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kSavedText), true);
}

void SiegeWarDevilLandForm::OnClickSetExpense() {
    SiegeWarMgr& mgr = SiegeWarMgr::Instance();
    // Stores only the fee; a changed entry mark that has not been saved stays in the form.
    m_expense = FieldNumber(expense);
    mgr.m_DevilLandExpense = m_expense;
    mgr.SendExpenseAndStatus();
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kFeeSetText), true);
}

// Holds the amount at the income: with 100 available, plus on 100 shows 101 and this puts the
// field back to 100.
void SiegeWarDevilLandForm::CapIncomeInput() {
    if (m_incomeInput <= m_income) return;
    m_incomeInput = m_income;
    if (plaf::InputField* field = incomeInput.Get()) field->SetValue(income ? income.Get()->Text() : std::to_string(m_income));
}

void SiegeWarDevilLandForm::OnClickAddIncome() {
    plaf::Log::Info("devil land: amount plus");
    const uint64_t value = FieldNumber(incomeInput);
    m_incomeInput = value == kLargest ? value : value + 1;
    Show(incomeInput, m_incomeInput);
    CapIncomeInput();
}

void SiegeWarDevilLandForm::OnClickReduceIncome() {
    plaf::Log::Info("devil land: amount minus");
    const uint64_t value = FieldNumber(incomeInput);
    m_incomeInput = value == 0 ? 0 : value - 1;
    Show(incomeInput, m_incomeInput);
    // Needed on the way down too: 500 typed with 100 available becomes 499 and then 100.
    CapIncomeInput();
}

void SiegeWarDevilLandForm::OnClickOutIncome() {
    m_incomeInput = FieldNumber(incomeInput);
    if (m_incomeInput > m_income) {
        MessageManager::Instance().PopMsgBox(DataManager::GetText4UI(kTooMuchText), DataManager::GetText4UI(kBoxConfirmText), nullptr);
        return;
    }
    SiegeWarMgr::Instance().SendOutIncome(m_incomeInput);
    // The new balance is shown at once, without waiting for an answer; the check above keeps it
    // from going below 0, and the next Init replaces it with the manager's figure.
    m_income -= m_incomeInput;
    if (plaf::Label* label = income.Get()) label->SetText(std::to_string(m_income));
}

bool SiegeWarDevilLandForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSetOutsiderNoEntry") OnClickSetOutsiderNoEntry();
    else if (message == "OnClickAddExpense") OnClickAddExpense();
    else if (message == "OnClickReduceExpense") OnClickReduceExpense();
    else if (message == "OnClickSave") OnClickSave();
    else if (message == "OnClickSetExpense") OnClickSetExpense();
    else if (message == "OnClickAddIncome") OnClickAddIncome();
    else if (message == "OnClickReduceIncome") OnClickReduceIncome();
    else if (message == "OnClickOutIncome") OnClickOutIncome();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void SiegeWarDevilLandForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarDevilLandForm>("SiegeWarDevilLandForm");
    CodeShare::FormFields(b);
    b.Field("root", &SiegeWarDevilLandForm::root)
        .Field("isOutsiderNoEntry", &SiegeWarDevilLandForm::isOutsiderNoEntry)
        .Field("expense", &SiegeWarDevilLandForm::expense)
        .Field("income", &SiegeWarDevilLandForm::income)
        .Field("incomeInput", &SiegeWarDevilLandForm::incomeInput);
}
