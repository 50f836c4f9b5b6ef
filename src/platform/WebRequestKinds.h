// The two kinds of web request behind WebRequest::Get.
#pragma once

#include "platform/WebRequest.h"

namespace plaf {

// What a transfer on the web worker sends besides a plain GET.
struct CurlRequestBody {
    // An encoded form (FormEncode) as a plain POST body when set.
    bool isEncodedForm = false;
    std::string encodedForm;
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
std::shared_ptr<WebRequest> MakeCurlWebRequest(const std::string& url, const WebRequestOptions& options,
                                               CurlRequestBody body = {});
// "file://", "jar:file://" and plain paths: a local file read.
std::shared_ptr<WebRequest> MakeLocalWebRequest(const std::string& url, const WebRequestOptions& options);

// The error text of a body cut at `maxBytes`.
std::string BodyTooLongText(uint64_t maxBytes);

} // namespace plaf
