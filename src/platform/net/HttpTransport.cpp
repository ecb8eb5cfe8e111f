/*
 * Builds requests and responses in their usual forms and holds the text work on addresses. The
 * transports make their responses through Answer, which alone decides from the status whether
 * there is an error; Failure is for exchanges that got no status.
 */
#include "platform/net/HttpTransport.hpp"

#include <algorithm>
#include <cctype>

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
    return {HttpMethod::Get, std::move(url), {}, {}, timeoutSeconds};
}

HttpRequest HttpRequest::Head(std::string url, float timeoutSeconds) {
    return {HttpMethod::Head, std::move(url), {}, {}, timeoutSeconds};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, float timeoutSeconds) {
    return {HttpMethod::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(json), timeoutSeconds};
}

HttpResponse HttpResponse::Answer(int status, std::string body) {
    // 204 leaves the error empty, while 304 gives "HTTP status 304".
    const bool isSuccess = status >= 200 && status < 300;
    return {status, isSuccess ? "" : "HTTP status " + std::to_string(status), {}, std::move(body)};
}

HttpResponse HttpResponse::Failure(std::string error) {
    return {0, std::move(error), {}, {}};
}

std::string HttpResponse::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [headerName, value] : headers) {
        if (std::ranges::equal(headerName, name, sameLetter)) {
            return value;
        }
    }
    return {};
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr int kHighHalf = 4;
    constexpr unsigned char kLowHalf = 0xF;
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // As a signed char, a byte above 127 would be negative and so no index into kDigits.
        const auto byte = static_cast<unsigned char>(character);
        const bool isLetterOrDigit =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (isLetterOrDigit || std::string_view("-._~").find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // A space, 0x20, becomes "%20": the high half picks the first digit and the low half
            // the second.
            escaped += '%';
            escaped += kDigits[byte >> kHighHalf];
            escaped += kDigits[byte & kLowHalf];
        }
    }
    return escaped;
}

std::string AppendToPath(std::string_view url, std::string_view path) {
    // A mark that is not found gives npos, the greatest value, so the smaller is the first mark
    // there is. With neither, the whole address is path.
    const std::size_t end = std::min(url.find('?'), url.find('#'));
    std::string joined(url.substr(0, end));
    // Only one slash is dropped, and only when both sides bring one; none is added when both lack
    // it.
    if (joined.ends_with('/') && path.starts_with('/')) {
        joined.pop_back();
    }
    joined.append(path);
    if (end != std::string_view::npos) {
        joined.append(url.substr(end));
    }
    return joined;
}
