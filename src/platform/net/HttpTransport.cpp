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
    return url.substr(0, url.find('?'));
}
