#include "frontend/CenterServer.h"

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
    ObjGUID hero = ObjGUID::ObjGUID_NULL;
    if (const auto& guid = AppWorldHooks::Get().HeroGuid) hero = guid();
    std::optional<std::string> url = GmUrl("/GM.html",
                                           {{"cmd", cmd},
                                            {"args", args},
                                            {"gsId", std::to_string(AppState::GsID)},
                                            {"playerId", std::to_string(hero.UID())}},
                                           "GM command " + cmd);
    if (!url) co_return;
    webtask::RequestHold hold(webtask::GetNoRedirect(*url));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    if (webtask::OutcomeOf(*hold.request) != Outcome::Reply) {
        webtask::Prompt(hold.request->Error());
        co_return;
    }
    plaf::Log::Info("GM reply: " + hold.request->Text());
}

void CenterServer::SendPayCommand(const std::string& orderStr, uint32_t, const std::string& sdkPayId) {
    PlafPlugin* plugin = PlafPlugin::Instance();
    if (!plugin) {
        plaf::Log::Warning("Purchase: no SDK bridge; nothing is bought");
        return;
    }
    plugin->Purchase(orderStr, sdkPayId);
}

plaf::Task CenterServer::SendPayXCommand(std::string orderStr, uint32_t payPrice) {
    std::optional<std::string> url =
        GmUrl("/Purchase/QIR.html", {{"order", orderStr}, {"buyPrice", std::to_string(payPrice)}}, "Purchase");
    if (!url) co_return;
    webtask::RequestHold hold(webtask::GetNoRedirect(*url));
    plaf::WaitUntil done{[r = hold.request.get()] { return r->IsDone(); }};
    co_await done;
    if (webtask::OutcomeOf(*hold.request) != Outcome::Reply) {
        webtask::Prompt(hold.request->Error());
        co_return;
    }
    std::string reply = hold.request->Text();
    if (!reply.empty() && reply != "All Is OK!") webtask::Prompt(reply);
}
