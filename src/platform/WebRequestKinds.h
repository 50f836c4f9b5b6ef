// The two kinds of web request behind WebRequest: transfers on the web worker, and local
// file reads.
#pragma once

#include "platform/WebRequest.h"

namespace plaf {

// What one transfer on the web worker does.
struct CurlRequestSpec {
    std::string url;
    double timeoutSeconds = 0;  // 0: no bound
    // Where the body goes: memory, or this file when set.
    std::string filePath;
    uint64_t maxBytes = 0;  // 0: no bound
    // A multipart form POST when set.
    bool isForm = false;
    std::vector<WebFormSection> form;
    // A raw body with this method and content type when set.
    bool hasBody = false;
    std::string method;
    std::vector<uint8_t> body;
    std::string contentType;
};

// "http://" and "https://": a transfer on the web worker.
std::shared_ptr<WebRequest> MakeCurlWebRequest(CurlRequestSpec spec);
// "file://", "jar:file://" and plain paths: a local file read.
std::shared_ptr<WebRequest> MakeLocalWebRequest(const std::string& url);

} // namespace plaf
