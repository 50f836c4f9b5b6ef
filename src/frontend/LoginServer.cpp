/*
 * Talks to the account service over HTTPS and turns its replies into session data, server pages,
 * the character list and prompts. Each request coroutine holds its request, waits until the
 * transfer is done and then reads the outcome. Sign-in, registration and the two list requests
 * share FinishFlowRequest, which also closes the waiting box; the alliance and GM requests handle
 * their own outcomes. A sign-in has to succeed first, because it stores the AccountSession that
 * the list requests send. The server pages go to ServerDataCache, and the selector view is told
 * once the data is in place.
 */
#include "frontend/LoginServer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/AppStart.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "data/ServerDataCache.h"
#include "frontend/FrontendHooks.h"
#include "frontend/GameUIServerSelector.h"
#include "frontend/GlobalSession.h"
#include "frontend/ServerItem.h"
#include "frontend/WebTask.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"
#include "ui/UIMainLayer.h"
#include "update/GlobalRes.h"

namespace {

using plaf::WebRequest;
using webtask::Outcome;
using webtask::OutcomeOf;
using webtask::Prompt;
using webtask::RequestHold;

std::string WebSite() {
    AppStart* start = AppStart::Instance();
    return start ? start->WebSite : std::string();
}

// `timeOut` is in seconds. `page` brings its own leading slash, because the site and the page are
// joined as they stand.
std::shared_ptr<WebRequest> PostForm(const char* page, const std::vector<plaf::FormField>& fields, int timeOut) {
    plaf::WebRequestOptions options;
    options.timeoutSeconds = timeOut;
    options.followRedirects = false;
    return WebRequest::PostForm("https://" + WebSite() + page, fields, options);
}

void ShowErrorCode(int32_t error) {
    if (GameSession* session = GameSession::Instance()) session->ShowErrorCode(error);
}

void CloseWaitingBox() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->CloseWaitingForm();
}

// Turns only a ReplyFormatError into an empty result, so the coroutines can test the reply instead
// of catching; other exceptions pass through.
template <class T> std::optional<T> ReadReply(const WebRequest& request, const char* operation) {
    try {
        return ParseReply<T>(request.Text());
    } catch (const ReplyFormatError& e) {
        plaf::Log::Error(std::string(operation) + ": the reply cannot be read: " + e.what());
        return std::nullopt;
    }
}

// How one of the sign-in flow's requests reports its failures.
struct FlowFailures {
    const char* operation;           // "StartLogin": the time-out line is "<operation> time out"
    std::optional<Text4UI> httpText;  // the HTTP failure's prompt; none: the request's error text
    void (*onFailed)() = nullptr;     // after the HTTP failure's prompt and after an error code
};

// The steps the sign-in flow's requests share once the transfer ended: the failure table,
// the waiting box asked to close on any reply (before the body is read), the body and its
// error code. The reply when it is a success, else nothing.
template <class T> std::optional<T> FinishFlowRequest(const WebRequest& request, const FlowFailures& failures) {
    switch (OutcomeOf(request)) {
    // A network failure is only logged: no prompt, no `onFailed`, and the box stays open. Its
    // time-out at 3 seconds then sends the request again, so a short loss of connection needs no
    // action from the player.
    case Outcome::Network:
        plaf::Log::Error(std::string(failures.operation) + " time out");
        // What really failed: an unknown host, a refused certificate, a closed port, the time.
        plaf::Log::Error(std::string(failures.operation) + ": the request failed: " +
                         request.Error());
        return std::nullopt;
    // The server answered with an HTTP failure, so the player gets a prompt. The box is not closed
    // here either.
    case Outcome::Http:
        Prompt(failures.httpText ? DataNames::GetText4UI(*failures.httpText) : request.Error());
        if (failures.onFailed) failures.onFailed();
        return std::nullopt;
    case Outcome::Reply:
        break;
    }
    // Without this the box would reach its time-out and repeat a request that has already been
    // answered, even when the answer is an error code.
    CloseWaitingBox();
    std::optional<T> reply = ReadReply<T>(request, failures.operation);
    // An unreadable body ends with the log line from ReadReply; `onFailed` is kept for HTTP
    // failures and error codes.
    if (!reply) return std::nullopt;
    if (reply->error != 0) {
        ShowErrorCode(reply->error);
        if (failures.onFailed) failures.onFailed();
        return std::nullopt;
    }
    return reply;
}

// The rule is the one digit written right after the first "\"Rule\":" of the raw body.
int32_t RuleFromRawText(const std::string& body) {
    static const std::string kKey = "\"Rule\":";
    size_t at = body.find(kKey);
    if (at == std::string::npos || at == 0 || at + kKey.size() >= body.size()) return 0;
    char digit = body[at + kKey.size()];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

// Common end of both sign-ins. `userName` and `credential` are the account and password, or the
// SDK's uid and token; only the account id goes to the log.
void OnSignedIn(const HTTPVerifyAccountResp& reply, const std::string& body, const std::string& userName,
                const std::string& credential) {
    LoginServer& login = LoginServer::Instance();
    plaf::Log::Info(StringBuilderManager::Format("登陆成功, {0}", reply.AccountID));
    login.AccountId = reply.AccountID;
    login.AccountSession = reply.Session;
    login.AccountToken = reply.Token;
    // Taken from the raw text, not from the parsed reply, which is why the callers pass the body
    // as well.
    login.AccountRule = RuleFromRawText(body);
    if (const auto& setHero = FrontendHooks::Get().SetHeroAccount) setHero(userName, credential);
    GlobalSession::SetRecommandServer(reply.LastLoginGsInfo);
}

void ServerListFailed() { GameUIServerSelector::GetServerFalied(); }
void CharacterListFailed() { GameUIServerSelector::GetCharacterListFailed(); }

// The view can be gone by the time a reply arrives. The data has been stored before this call, so
// it is kept either way.
void NotifyLoadInfoOver() {
    if (GameUIServerSelector* view = GameUIServerSelector::Instance()) view->LoadInfoOver();
}

// The pages of the server list: sorted by id, walked from the highest, ten a page. Of two
// records of one id the first met in the walk is kept.
void FillServerPages(std::vector<GameServerInfo> records) {
    // The sort keeps equal ids in reply order and the walk runs backwards, so of two records with
    // one id the later one in the reply wins.
    std::stable_sort(records.begin(), records.end(),
                     [](const GameServerInfo& a, const GameServerInfo& b) { return a.ID < b.ID; });
    ServerListConfig& config = ServerDataCache::Instance()._serverListConfig;
    // Both containers must be emptied: the duplicate check below looks in _allServer, and ids left
    // from an earlier list would make the new records count as duplicates.
    config._serverList.clear();
    config._allServer.clear();
    uint32_t n = 0;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (config._allServer.count(it->ID)) {
            plaf::Log::Warning(StringBuilderManager::Format("GetServerList: server {0} is listed twice", it->ID));
            continue;
        }
        auto item = std::make_shared<ServerItem>();
        item->FromGameServerInfo(*it);
        config._allServer[item->ID] = item;
        // `n` counts the servers kept so far. With ids 1 to 23, page 0 gets 23 down to 14, page 1
        // gets 13 down to 4 and page 2 gets 3 down to 1.
        config._serverList[static_cast<int32_t>(n / GameUIServerSelector::SERVER_PAGE_NUM)].push_back(item);
        // Not reached for a duplicate, so a skipped record leaves no gap in a page and is not part
        // of the total.
        ++n;
    }
    config.TotalServerNum(n);
}

// A GM site is a host name, an IPv4 address or a bracketed IPv6 address, with an optional
// port; nothing that could carry a path, a query or a user.
bool IsPlainSite(const std::string& site) {
    std::string host = site;
    size_t colon = site.rfind(':');
    size_t bracket = site.rfind(']');
    // The last colon starts a port only if it comes after the last closing bracket; otherwise it
    // belongs to a bracketed IPv6 address.
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        std::string port = site.substr(colon + 1);
        // The length and digit tests come first, so std::stoul gets one to five digits and cannot
        // throw. Ports 0 and 70000 are refused, 65535 passes.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
            std::stoul(port) == 0 || std::stoul(port) > 65535)
            return false;
        host = site.substr(0, colon);
    }
    if (host.empty()) return false;
    if (host.front() == '[') {
        // From index 1 on, the first character that is not a hex digit, colon or dot must be the
        // closing bracket at the very end. The size test refuses empty brackets.
        return host.size() > 2 && host.back() == ']' &&
               host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    }
    // A slash, question mark, at sign or further colon is outside this set, so the text put
    // between the scheme and the page can only act as a host.
    return host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
           std::string::npos;
}

// "GMWebSite" of the GetConfig reply: nothing when the check ends here.
std::optional<std::string> GmSiteOf(const WebRequest& request) {
    nlohmann::json j = plaf::ParseJson(request.Text());
    if (j.is_discarded() || !j.is_object()) {
        plaf::Log::Error("CheckAllowGM: the GetConfig reply is not a JSON object");
        return std::nullopt;
    }
    auto it = j.find("GMWebSite");
    // A missing key and a value that is not a string both count as an empty site, which ends the
    // check with the info line below.
    std::string site = it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    if (!site.empty() && !IsPlainSite(site)) {
        plaf::Log::Warning("CheckAllowGM: the GM web site is not a plain host name and is ignored");
        site.clear();
    }
    if (site.empty()) {
        plaf::Log::Info("CheckAllowGM, nothing to do.");
        return std::nullopt;
    }
    return site;
}

} // namespace

LoginServer& LoginServer::Instance() {
    static LoginServer instance;
    return instance;
}

void LoginServer::Reset() {
    AccountRule = 0;
    AccountId = 0;
    AccountSession.clear();
    AccountToken.clear();
    m_accountCharaters.clear();
    m_curWebRequest.reset();
}

// The texts are taken by value because the coroutine still needs them after the wait, when the
// caller's strings may be gone.
plaf::Task LoginServer::StartLogin(std::string account, std::string password, int timeOut) {
    RequestHold hold(PostForm("/VerifyAccount.html", {{"account", account}, {"password", password}}, timeOut));
    // The raw pointer stays valid because `hold` lives in the same coroutine frame as the wait.
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    auto reply = FinishFlowRequest<HTTPVerifyAccountResp>(
        *hold.request, {"StartLogin", Text4UI::LoginForm_CantConnectNetwork, nullptr});
    if (reply) OnSignedIn(*reply, hold.request->Text(), account, password);
}

plaf::Task LoginServer::StartSdkLogin(int timeOut) {
    FrontendHooks::SdkAccount sdk;
    // Each repeat makes a new task, so the identity is read anew each time. Without the hook, uid
    // and token are posted empty.
    if (const auto& info = FrontendHooks::Get().SdkAccountInfo) sdk = info();
    RequestHold hold(PostForm("/SDK/VN/VerifyAccount.html", {{"uid", sdk.uid}, {"token", sdk.token}}, timeOut));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    auto reply = FinishFlowRequest<HTTPVerifyAccountResp>(
        *hold.request, {"StartSdkLogin", Text4UI::LoginForm_CantConnectNetwork, nullptr});
    if (reply) OnSignedIn(*reply, hold.request->Text(), sdk.uid, sdk.token);
}

plaf::Task LoginServer::StartCreateAccount(std::string account, std::string password, int timeOut) {
    RequestHold hold(PostForm("/RegisterAccount.html", {{"account", account}, {"password", password}}, timeOut));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    // With no prompt text given, an HTTP failure shows the request's own error text.
    auto reply = FinishFlowRequest<HTTPRegisterAccountResp>(*hold.request, {"StartCreateAccount", std::nullopt, nullptr});
    if (!reply) co_return;
    plaf::Log::Info(StringBuilderManager::Format("注册账号成功, {0}.", reply->AccountID));
    Prompt(DataNames::GetText4UI(Text4UI::ScriptText365));
    GameSetting& settings = GameSetting::Instance();
    // Name and password are stored before RegisterSuccess is added, so whoever handles the event
    // finds the new account in the settings.
    settings.m_userName_save = account;
    settings.m_password_save = password;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RegisterSuccess);
}

plaf::Task LoginServer::StartGetServerList(int timeOut) {
    RequestHold hold(PostForm("/GetServerList.html", {{"session", AccountSession}}, timeOut));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    auto reply =
        FinishFlowRequest<HTTPGetServerListResp>(*hold.request, {"StartGetServerList", std::nullopt, &ServerListFailed});
    if (!reply) co_return;
    plaf::Log::Info("获取服务器列表成功!");
    // The records are moved out, so reply->ServerList must not be used after this line.
    FillServerPages(std::move(reply->ServerList));
    NotifyLoadInfoOver();
}

plaf::Task LoginServer::StartGetAccountCharaters(int timeOut) {
    // Cleared before the request, so a failure leaves an empty list and not the characters of an
    // earlier account.
    m_accountCharaters.clear();
    RequestHold hold(PostForm("/GetAccountCharaters.html", {{"session", AccountSession}, {"gsid", "0"}}, timeOut));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    auto reply = FinishFlowRequest<HTTPGetAccountCharatersResp>(
        *hold.request, {"StartGetAccountCharaters", std::nullopt, &CharacterListFailed});
    if (!reply) co_return;
    plaf::Log::Info("获取角色列表成功!");
    m_accountCharaters = std::move(reply->AccountCharaters);
    NotifyLoadInfoOver();
}

// Runs without the waiting box and its repeat, so a network failure is shown to the player here,
// not just logged. Either callback may be empty.
plaf::Task LoginServer::GetCenterServerAlliances(std::function<void(const std::vector<ServerAlliances>&)> onReqSuccess,
                                                 std::function<void()> onReqFailed) {
    RequestHold hold(PostForm("//GetAlliances.html", {}, 0));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    const WebRequest& request = *hold.request;
    if (OutcomeOf(request) != Outcome::Reply) {
        Prompt(request.Error());
        if (onReqFailed) onReqFailed();
        co_return;
    }
    auto reply = ReadReply<HTTPServerAlliances>(request, "GetCenterServerAlliances");
    if (!reply) co_return;
    if (reply->error != 0) {
        ShowErrorCode(reply->error);
        if (onReqFailed) onReqFailed();
        co_return;
    }
    if (onReqSuccess) onReqSuccess(reply->HttpAlliances);
}

plaf::Task LoginServer::StartCheckAllowGM(uint32_t playerId) {
    std::optional<std::string> site;
    {
        RequestHold config(webtask::GetNoRedirect("https://" + WebSite() + "/GetConfig.html"));
        plaf::WaitUntil done{[r = config.request.get()] { return r->IsDone(); }};
        co_await done;
        if (OutcomeOf(*config.request) != Outcome::Reply) {
            plaf::Log::Warning("GetConfig failed: " + config.request->Error());
            co_return;
        }
        site = GmSiteOf(*config.request);
    }
    if (!site) co_return;
    // Debug mode is off while the site is being asked, and stays off if that request fails. When
    // no site is configured, the flag is left as it was.
    if (AppStart* start = AppStart::Instance()) start->isDebug = false;
    RequestHold check(webtask::GetNoRedirect("https://" + *site + "/CheckAllowGM.html?playerId=" + std::to_string(playerId)));
    plaf::WaitUntil done{[r = check.request.get()] { return r->IsDone(); }};
    co_await done;
    if (OutcomeOf(*check.request) != Outcome::Reply) {
        plaf::Log::Warning("CheckAllowGM failed: " + check.request->Error());
        co_return;
    }
    const std::vector<uint8_t>& body = check.request->Bytes();
    // The permission is a single byte of value 1. The text character "1" has the value 49 and does
    // not grant it.
    if (body.size() == 1 && body[0] == 1) {
        // Looked up again because the object may have gone during the wait.
        if (AppStart* start = AppStart::Instance()) {
            start->GMWebSite = *site;
            start->isDebug = true;
        }
    }
}

plaf::Task LoginServer::StartReqRes() {
    co_await plaf::WaitSeconds{1.0f};
    // No request is sent; the record is filled with constants, and the fields not set here keep
    // the defaults of GlobalRes.
    GlobalRes record;
    record._appVersion = -1;
    record._resVersion = -1;
    record._resUrl = "https://res.invalid/";
    record._loadingTexUrl = "https://res.invalid/loading/";
    GlobalSession::OnSelectResConfig(record);
}
