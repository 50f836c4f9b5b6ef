/*
 * Handles the quest-driven variant from entry to exit: the join window sends the stored quest id,
 * the side panel turns count events into two texts, and the result window shows the experience and
 * sends the quit request when it is closed by its button. The windows share no fields; their data
 * comes from opening arguments and events.
 */
#include "features/activities/views/FakeDemonSquareForms.h"

#include <any>

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/views/InstanceText.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t { kFakeCountText = 13810, kFakeExpText = 13811, kFakeResultText = 14000 };

// Set in Awake and cleared in OnDestroyed, so Instance gives null before the first panel and after
// the last registered one is gone.
plaf::Ref<FalseDemonSquareWindow> gFakePanel;

} // namespace

void JoinFakeDemonWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // Only an argument holding exactly a uint32_t is taken.
    if (const auto* quest = std::any_cast<uint32_t>(&p->mArg0)) m_questID = *quest;
}

void JoinFakeDemonWindow::OnClickSendJoin() {
    ActivityRequests::SendFakeDemonSquareJoin(m_questID);
    OnClickClose();
}

void JoinFakeDemonWindow::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool JoinFakeDemonWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSendJoin") OnClickSendJoin();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

FalseDemonSquareWindow* FalseDemonSquareWindow::Instance() { return gFakePanel.Get(); }

void FalseDemonSquareWindow::Awake() {
    InstancePanel::Awake();
    gFakePanel = this;
}

void FalseDemonSquareWindow::OnDestroyed() {
    // Guards a newer panel's registration when an older one is destroyed after it.
    if (gFakePanel.Get() == this) gFakePanel = nullptr;
    InstancePanel::OnDestroyed();
}

void FalseDemonSquareWindow::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    // The base class has already seen the event, so leaving here skips only this panel's texts.
    if (args.Type != MPETypes::DEMONSQUARERANK) return;
    // The rank event's first parameter is used as a count here, whereas DemonSquareMainForm shows
    // it as the rank.
    const uint32_t count = args.Param<uint32_t>(0);
    const auto perCount = static_cast<uint32_t>(DataManager::GetGlobalValueValue(global_value_Id::FakeDevilsSquareExperience));
    SetText(num, StringBuilderManager::Format("{0}{1}", Text(kFakeCountText), count));
    // The total is computed in 32 bits from the count and the configured experience per count: 12
    // at 500 each gives 6000.
    SetText(exp, StringBuilderManager::Format("{0}{1}", Text(kFakeExpText), static_cast<uint32_t>(count * perCount)));
}

void FakeDemonFinishWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The number is kept for OnOpen, which must come afterwards to show it.
    if (const auto* value = std::any_cast<uint32_t>(&p->mArg0)) exNum = *value;
}

void FakeDemonFinishWindow::OnOpen() {
    TableForm::OnOpen();
    SetText(exLbl, Text(kFakeResultText, {exNum}));
}

void FakeDemonFinishWindow::OnClickClose() {
    SafeClose(GetFormType(), true, false);
    // The quit request belongs to this handler, so code that closes the form by another route does
    // not send it from here.
    ActivityRequests::SendFakeDemonSquareQuit();
}

bool FakeDemonFinishWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
