/*
 * Passes posts and polls on to the CurlMulti it owns, and judges URLs by their scheme and host.
 * Both URL checks take the same path: libcurl parses the text, UrlPart pulls out the pieces as
 * owned strings, and IsLoopbackHost tests the host. The checks are static and touch no transfer.
 */
#include "engine/platform/http/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/platform/http/CurlMulti.h"

namespace engine {

namespace {

template <auto Free>
struct CurlDeleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};
using UrlHandle = std::unique_ptr<CURLU, CurlDeleter<curl_url_cleanup>>;
using CurlText = std::unique_ptr<char, CurlDeleter<curl_free>>;

// Null when the URL lacks the part or it cannot be read, so callers test the result before using
// it.
CurlText UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return CurlText(text);
}

bool IsLoopbackHost(const std::string& host) {
    if (curl_strequal(host.c_str(), "localhost")) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    // A URL holds an IPv6 host in brackets, which inet_pton does not take: "[::1]" is tested as
    // "::1".
    return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
           inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 &&
           IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

HttpClient::HttpClient() : _multi(std::make_unique<CurlMulti>()) {}

// Defined here because unique_ptr needs the complete CurlMulti to delete it.
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, const HttpHeaders& headers,
                                              std::string body, double timeoutSeconds) {
    return _multi->Post(url, headers, std::move(body), timeoutSeconds);
}

void HttpClient::Poll() {
    _multi->Poll();
}

// libcurl itself takes the URL apart, so the checks see the host that would be connected to.
bool HttpClient::IsAllowedUrl(const std::string& url) {
    const UrlHandle parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    const CurlText scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const CurlText host = UrlPart(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host) return false;
    if (curl_strequal(scheme.get(), "https")) return true;
    return curl_strequal(scheme.get(), "http") && IsLoopbackHost(host.get());
}

bool HttpClient::IsLoopbackUrl(const std::string& url) {
    const UrlHandle parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    const CurlText host = UrlPart(parsed.get(), CURLUPART_HOST);
    return host && IsLoopbackHost(host.get());
}

}  // namespace engine
