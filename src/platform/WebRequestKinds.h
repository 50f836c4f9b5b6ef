// The two kinds of web request behind WebRequest::Get.
#pragma once

#include "platform/WebRequest.h"

namespace plaf {

// "http://" and "https://": a transfer on the web worker.
std::shared_ptr<WebRequest> MakeCurlWebRequest(const std::string& url, double timeoutSeconds);
// "file://", "jar:file://" and plain paths: a local file read.
std::shared_ptr<WebRequest> MakeLocalWebRequest(const std::string& url);

} // namespace plaf
