// What the front end's web request tasks share: the outcome of a finished request, the hold
// that aborts a task's transfer when the task is stopped from outside, the GET that follows
// no redirect, and the bubbling prompt that discards an identical one.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/WebRequest.h"

namespace webtask {

// Exactly one per finished request: no answer, an HTTP error status, or a reply.
enum class Outcome { Network, Http, Reply };

inline Outcome OutcomeOf(const plaf::WebRequest& r) {
    if (r.IsHttpError()) return Outcome::Http;
    return r.Error().empty() ? Outcome::Reply : Outcome::Network;
}

// Keeps a task's request; a task stopped from outside aborts it on the way out.
struct RequestHold {
    std::shared_ptr<plaf::WebRequest> request;
    explicit RequestHold(std::shared_ptr<plaf::WebRequest> r) : request(std::move(r)) {}
    ~RequestHold() {
        if (request && !request->IsDone()) request->Abort();
    }
    RequestHold(const RequestHold&) = delete;
    RequestHold& operator=(const RequestHold&) = delete;
};

// A GET without a time-out that answers a redirect as an HTTP failure instead of following it.
inline std::shared_ptr<plaf::WebRequest> GetNoRedirect(const std::string& url) {
    plaf::WebRequestOptions options;
    options.followRedirects = false;
    return plaf::WebRequest::Get(url, options);
}

// PromptBoxMgr::PopPromtpBubblingBox(text, true); nothing while no prompt box is there.
void Prompt(const std::string& text);

} // namespace webtask
