#include "platform/CurlSupport.h"

#include "platform/Settings.h"

#include <strings.h>

#include <stdexcept>

namespace plaf::curl {

void EnsureGlobalInit() {
    // Never cleaned up: handles may be used from other threads until the process ends.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error(std::string("libcurl init failed: ") + curl_easy_strerror(result));
}

void ConfigureEasy(CURL* easy, const std::string& url, ErrorBuffer& errors) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errors.text);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Verification is never switched off; tests trust their own CA through the setting.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string caFile = Settings::Get("HttpCaFile");
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());  // curl copies the text
}

std::string ErrorText(CURLcode code, const ErrorBuffer& errors) {
    std::string text = errors.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text.empty() ? curl_easy_strerror(code) : text;
}

bool IsHttpUrl(const std::string& url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

} // namespace plaf::curl
