/*
 * Turns the public request calls into one of two kinds of request: Get picks a curl transfer for
 * network addresses and a local read for the rest. The sending calls make no such choice and go
 * straight to curl, with a CurlRequestBody whose flag selects how the body is sent. FormEncode
 * builds the text of a form, so PostForm and PostEncodedForm differ only in who did the encoding.
 */
#include "platform/WebRequest.h"

#include "platform/CurlSupport.h"
#include "platform/WebRequestKinds.h"

namespace plaf {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds) {
    WebRequestOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return Get(url, options);
}

bool WebRequest::IsNetworkUrl(const std::string& url) { return curl::IsHttpUrl(url); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const WebRequestOptions& options) {
    if (IsNetworkUrl(url)) return MakeCurlWebRequest(url, options);
    return MakeLocalWebRequest(url, options);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const std::vector<FormField>& fields,
                                                 const WebRequestOptions& options) {
    WebRequestOptions post = options;
    // Cleared on a copy, so the answer stays in memory for Bytes() and the caller's options are
    // untouched.
    post.bodyFile.clear();
    CurlRequestBody body;
    // The flag, not the text, makes this a POST: with no fields the encoded text is empty and the
    // request is still a form POST.
    body.isEncodedForm = true;
    body.encodedForm = FormEncode(fields);
    return MakeCurlWebRequest(url, post, std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::PostEncodedForm(const std::string& url, std::string encodedBody,
                                                        const WebRequestOptions& options) {
    WebRequestOptions post = options;
    post.bodyFile.clear();
    CurlRequestBody body;
    body.isEncodedForm = true;
    body.encodedForm = std::move(encodedBody);
    return MakeCurlWebRequest(url, post, std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(const std::string& url, std::vector<WebFormSection> sections) {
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

// The fields { "a b", "1&2" } and { "c", "" } give "a%20b=1%262&c=". Order and duplicates are
// kept, and an empty value still gets its "=".
std::string FormEncode(const std::vector<FormField>& fields) {
    static const char kHex[] = "0123456789ABCDEF";
    auto unreserved = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    };
    auto append = [&](std::string& out, const std::string& text) {
        // The bytes must be unsigned: 0xE9 then splits into 0xE and 0x9 and gives "%E9", where a
        // negative char would index before kHex.
        for (unsigned char c : text) {
            if (unreserved(c)) {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 0x0F];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // An empty result marks the first pair; even an empty name leaves "=" behind, so later
        // pairs get their separator.
        if (!out.empty()) out += '&';
        append(out, name);
        out += '=';
        append(out, value);
    }
    return out;
}

std::string BodyTooLongText(uint64_t maxBytes) { return "body longer than " + std::to_string(maxBytes) + " bytes"; }

} // namespace plaf
