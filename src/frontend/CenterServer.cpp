/*
 * Sends GM commands and purchase orders as web requests, and passes SDK purchases to the plugin.
 * Both page commands build their address in a lambda and share FetchGmPage, which waits for the
 * reply and hands over its text. SendGMCommand starts its task on the application root; the X
 * methods only return a task for the caller to run.
 */
#include "frontend/CenterServer.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "frontend/PlafPlugin.h"
#include "frontend/WebTask.h"
#include "platform/Log.h"

namespace {

using webtask::Outcome;

// "https://" + the GM site + the page + "?" + the encoded query; none without a GM site.
std::optional<std::string> GmUrl(const char* page, const std::vector<plaf::FormField>& query, const std::string& what) {
    AppStart* start = AppStart::Instance();
    if (!start || start->GMWebSite.empty()) {
        plaf::Log::Warning(what + ": no GM web site; nothing is sent");
        return std::nullopt;
    }
    return "https://" + start->GMWebSite + page + "?" + plaf::FormEncode(query);
}

// Fetches the GM page that `url` names when the task first runs (none: nothing is sent) and
// hands the reply's text to `onReply`; a failure prompts its error.
plaf::Task FetchGmPage(std::function<std::optional<std::string>()> url,
                       std::function<void(const std::string&)> onReply) {
    const std::optional<std::string> target = url();
    if (!target) co_return;
    // The hold is a local of the coroutine, so it lasts across the wait below, where the lambda
    // uses the bare request pointer.
    webtask::RequestHold hold(webtask::GetNoRedirect(*target));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    if (webtask::OutcomeOf(*hold.request) != Outcome::Reply) {
        webtask::Prompt(hold.request->Error());
        co_return;
    }
    onReply(hold.request->Text());
}

} // namespace

void CenterServer::SendGMCommand(const std::string& cmd, const std::string& args) {
    AppGame* root = AppGame::Instance();
    if (!root) {
        plaf::Log::Warning("GM command " + cmd + ": no application root; nothing is sent");
        return;
    }
    root->StartTask(SendGMXCommand(cmd, args));
}

plaf::Task CenterServer::SendGMXCommand(std::string cmd, std::string args) {
    // This method is no coroutine and returns before the page is fetched, so the lambda needs its
    // own copies of the strings.
    auto url = [cmd, args] {
        ObjGUID hero = ObjGUID::ObjGUID_NULL;
        // The hero is read when the address is built, not when the command is given; without the
        // hook the null id is sent.
        if (const auto& guid = AppWorldHooks::Get().HeroGuid) hero = guid();
        return GmUrl("/GM.html",
                     {{"cmd", cmd},
                      {"args", args},
                      {"gsId", std::to_string(AppState::GsID)},
                      {"playerId", std::to_string(hero.UID())}},
                     "GM command " + cmd);
    };
    return FetchGmPage(url, [](const std::string& reply) { plaf::Log::Info("GM reply: " + reply); });
}

void CenterServer::SendPayCommand(const std::string& orderStr, uint32_t, const std::string& sdkPayId) {
    PlafPlugin* plugin = PlafPlugin::Instance();
    if (!plugin) {
        plaf::Log::Warning("Purchase: no SDK bridge; nothing is bought");
        return;
    }
    // The price argument is not passed on: the plugin gets the order and the SDK pay id only.
    plugin->Purchase(orderStr, sdkPayId);
}

plaf::Task CenterServer::SendPayXCommand(std::string orderStr, uint32_t payPrice) {
    auto url = [orderStr, payPrice] {
        return GmUrl("/Purchase/QIR.html", {{"order", orderStr}, {"buyPrice", std::to_string(payPrice)}}, "Purchase");
    };
    return FetchGmPage(url, [](const std::string& reply) {
        // An empty reply or exactly this text counts as success and stays silent; other text is
        // shown to the player.
        if (!reply.empty() && reply != "All Is OK!") webtask::Prompt(reply);
    });
}
