// The two kinds of web request behind WebRequest::Get.
#pragma once

#include "platform/WebRequest.h"

namespace plaf {

// "http://" and "https://": a transfer on the web worker.
std::shared_ptr<WebRequest> MakeCurlWebRequest(const std::string& url, const WebRequestOptions& options);
// "file://", "jar:file://" and plain paths: a local file read.
std::shared_ptr<WebRequest> MakeLocalWebRequest(const std::string& url, const WebRequestOptions& options);

// The error text of a body cut at `maxBytes`.
std::string BodyTooLongText(uint64_t maxBytes);

} // namespace plaf
