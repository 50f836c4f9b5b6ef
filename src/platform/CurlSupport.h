// What the web request and the blocking HTTP stream share about libcurl: one global
// initialisation, the easy-handle set-up (TLS always verified, the "HttpCaFile" setting,
// http/https only) and readable error texts.
#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace plaf::curl {

// Initialises libcurl once per process (thread-safe).
void EnsureGlobalInit();

// An error buffer for CURLOPT_ERRORBUFFER.
struct ErrorBuffer {
    char text[CURL_ERROR_SIZE] = {};
};

// Sets the options every request of ours has: the URL, no signals, certificate and host name
// verification, the CA file of the setting "HttpCaFile" when set, http and https only (also
// for redirects), and the error buffer.
void ConfigureEasy(CURL* easy, const std::string& url, ErrorBuffer& errors);

// curl's detailed error text when it gave one, else its text for the code.
std::string ErrorText(CURLcode code, const ErrorBuffer& errors);

// True for "http://" and "https://" addresses (scheme in any letter case).
bool IsHttpUrl(const std::string& url);

// True when `text` begins with `prefix`, ignoring ASCII letter case (URL schemes, header names).
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

} // namespace plaf::curl
