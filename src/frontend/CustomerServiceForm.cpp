/*
 * Builds a complaint from the window's toggles and text field and sends it as a GET request in a
 * task owned by the window. OnClickSend takes the address from GetUrl, starts SendCustomerMessage
 * and clears the input; the task waits for the reply and prompts the result, closing the window on
 * success. The ids of started tasks are kept so that OnClose can stop them and IsSending can query
 * them. Several sends may run at once.
 */
#include "frontend/CustomerServiceForm.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/AppStart.h"
#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "data/DataNames.h"
#include "data/DataRules.h"
#include "data/Text4UI.h"
#include "data/rows/GlobalValueId.h"
#include "frontend/FrontendHooks.h"
#include "frontend/WebTask.h"
#include "platform/ComponentFactory.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "ui/UiClassFields.h"

namespace {

// The kind by the first toggle that is on, in the order advice, bug, recharge.
std::optional<CustomerServiceForm::cType> ChosenKind(const CustomerServiceForm& form) {
    // A toggle that is not bound or no longer exists counts as off. If more than one is on, the
    // first test below wins.
    auto on = [](const plaf::Ref<plaf::Toggle>& t) { return t.Get() && t.Get()->Value(); };
    if (on(form.m_Advice)) return CustomerServiceForm::cType::Suggestion;
    if (on(form.m_Bug)) return CustomerServiceForm::cType::Bug;
    if (on(form.m_Recharge)) return CustomerServiceForm::cType::Recharge;
    return std::nullopt;
}

} // namespace

void CustomerServiceForm::OnOpen() {
    TableForm::OnOpen();
    LimitInput();
}

void CustomerServiceForm::OnClose() {
    // A late reply changes nothing: the tasks end here, aborting their transfers.
    for (plaf::TaskId id : mSendTasks) StopTask(id);
    mSendTasks.clear();
    TableForm::OnClose();
}

void CustomerServiceForm::LimitInput() {
    // The global value is unsigned while the limit is an int; capping it at INT32_MAX keeps a
    // value such as 4294967295 from turning into a negative limit.
    if (plaf::InputField* input = m_Content.Get())
        input->byteLimit = static_cast<int>(
            std::min<uint32_t>(DataRules::GetGlobalValueValue(global_value_Id::ServiceFeedback), INT32_MAX));
}

// Only a missing kind gives an empty address. Other missing sources fall back: no AppStart gives
// an empty host, no name hook an empty name, no guid hook the null id, and an empty text is still
// sent.
std::string CustomerServiceForm::GetUrl() const {
    std::optional<cType> kind = ChosenKind(*this);
    if (!kind) return {};
    AppStart* start = AppStart::Instance();
    std::string name;
    if (const auto& heroName = FrontendHooks::Get().HeroName) name = heroName();
    ObjGUID hero = ObjGUID::ObjGUID_NULL;
    if (const auto& guid = AppWorldHooks::Get().HeroGuid) hero = guid();
    const plaf::InputField* input = m_Content.Get();
    return "http://" + (start ? start->CSWebSite : std::string()) + "/admin/SendComplaint?" +
           plaf::FormEncode({{"cType", std::to_string(static_cast<int32_t>(*kind))},
                             {"cFrom", "3"},
                             {"content", input ? input->Value() : std::string()},
                             {"playerName", name},
                             {"gsId", std::to_string(AppState::GsID)},
                             {"uid", std::to_string(hero.GetGuid4Gs().UID())}});
}

void CustomerServiceForm::OnClickSend() {
    // The address already contains the text, so it must be built before the input is cleared
    // below.
    std::string url = GetUrl();
    if (url.empty()) {
        webtask::Prompt(DataNames::GetText4UI(Text4UI::CUSTOMER_SERVICE_NULL));
        return;
    }
    // Drops the ids of finished sends, so the list does not grow with every click while the window
    // stays open.
    std::erase_if(mSendTasks, [this](plaf::TaskId id) { return !IsTaskRunning(id); });
    mSendTasks.push_back(StartTask(SendCustomerMessage(std::move(url))));
    // Cleared as soon as the task starts, not when it succeeds; after a failed send the user has
    // to type the text again.
    if (plaf::InputField* input = m_Content.Get()) input->SetValue("");
}

bool CustomerServiceForm::IsSending() const {
    return std::any_of(mSendTasks.begin(), mSendTasks.end(), [this](plaf::TaskId id) { return IsTaskRunning(id); });
}

void CustomerServiceForm::OnClickClose() { SafeClose(); }

// The address is taken by value because the coroutine runs on after OnClickSend has returned.
plaf::Task CustomerServiceForm::SendCustomerMessage(std::string url) {
    webtask::RequestHold hold(plaf::WebRequest::Get(url));
    // The raw pointer stays valid while waiting because `hold` lives in the coroutine's frame and
    // owns the request.
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    if (webtask::OutcomeOf(*hold.request) != webtask::Outcome::Reply) {
        webtask::Prompt(hold.request->Error());
        co_return;
    }
    const std::string body = hold.request->Text();
    // An empty reply ends the task without a prompt, and the window stays open.
    if (body.empty()) co_return;
    nlohmann::json reply = plaf::ParseJson(body);
    // The object test comes before the lookup, so a reply such as [1] or a bare number is logged
    // and never reaches at("msg").
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("msg")) {
        plaf::Log::Warning("CustomerServiceForm: the reply (" + std::to_string(body.size()) +
                           " bytes) is not a JSON object with \"msg\"");
        co_return;
    }
    // The member in its JSON form: a string keeps its quotes.
    const std::string msg = reply.at("msg").dump();
    // dump() keeps the quotes, so {"msg":"ok"} is compared as "ok" with its quotes. Anything else
    // is shown in its JSON form: {"msg":5} prompts 5, and {"msg":"full"} prompts the word in
    // quotes.
    if (msg == "\"ok\"") {
        webtask::Prompt(DataNames::GetText4UI(Text4UI::CUSTOMER_SERVICE_SEND_SUCCESS));
        SafeClose();
        co_return;
    }
    webtask::Prompt(msg);
}

// Returns false for a message it does not know, so the caller can tell that it was not handled.
bool CustomerServiceForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSend") OnClickSend();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void CustomerServiceForm::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<CustomerServiceForm>("CustomerServiceForm");
    // The base form's fields are registered first, then the window's own four; mSendTasks is
    // run-time state and is left out.
    CodeShare::TableFormFields(b);
    b.Field("m_Content", &CustomerServiceForm::m_Content)
        .Field("m_Advice", &CustomerServiceForm::m_Advice)
        .Field("m_Bug", &CustomerServiceForm::m_Bug)
        .Field("m_Recharge", &CustomerServiceForm::m_Recharge);
}
