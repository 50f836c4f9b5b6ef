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

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, std::vector<WebFormSection> sections) {
    CurlRequestBody body;
    body.isForm = true;
    body.form = std::move(sections);
    return MakeCurlWebRequest(url, {}, std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::Upload(const std::string& url, const std::string& method,
                                               std::vector<uint8_t> bytes, const std::string& contentType) {
    CurlRequestBody body;
    body.hasBody = true;
    body.method = method;
    body.body = std::move(bytes);
    body.contentType = contentType;
    return MakeCurlWebRequest(url, {}, std::move(body));
}

std::string BodyTooLongText(uint64_t maxBytes) { return "body longer than " + std::to_string(maxBytes) + " bytes"; }

} // namespace plaf
