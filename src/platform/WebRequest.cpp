#include "platform/WebRequest.h"

#include "platform/CurlSupport.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds) {
    WebRequestOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return Get(url, options);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const WebRequestOptions& options) {
    if (curl::IsHttpUrl(url)) return MakeCurlWebRequest(url, options);
    return MakeLocalWebRequest(url, options);
}

std::string BodyTooLongText(uint64_t maxBytes) { return "body longer than " + std::to_string(maxBytes) + " bytes"; }

} // namespace plaf
