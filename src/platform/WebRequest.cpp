#include "platform/WebRequest.h"

#include "platform/CurlSupport.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds) {
    if (curl::IsHttpUrl(url)) return MakeCurlWebRequest(url, timeoutSeconds);
    return MakeLocalWebRequest(url);
}

} // namespace plaf
