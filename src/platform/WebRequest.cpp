#include "platform/WebRequest.h"

#include "platform/CurlSupport.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds) {
    if (!curl::IsHttpUrl(url)) return MakeLocalWebRequest(url);
    CurlRequestSpec spec;
    spec.url = url;
    spec.timeoutSeconds = timeoutSeconds;
    return MakeCurlWebRequest(std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(const std::string& url, const std::string& filePath, uint64_t maxBytes) {
    CurlRequestSpec spec;
    spec.url = url;
    spec.filePath = filePath;
    spec.maxBytes = maxBytes;
    return MakeCurlWebRequest(std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, std::vector<WebFormSection> sections) {
    CurlRequestSpec spec;
    spec.url = url;
    spec.isForm = true;
    spec.form = std::move(sections);
    return MakeCurlWebRequest(std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::Upload(const std::string& url, const std::string& method,
                                               std::vector<uint8_t> body, const std::string& contentType) {
    CurlRequestSpec spec;
    spec.url = url;
    spec.hasBody = true;
    spec.method = method;
    spec.body = std::move(body);
    spec.contentType = contentType;
    return MakeCurlWebRequest(std::move(spec));
}

} // namespace plaf
