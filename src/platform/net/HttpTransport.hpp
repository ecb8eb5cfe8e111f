#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class HttpMethod { Get, Head, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// Real seconds for the whole exchange. A request that names none (0 or less) takes the transport's own.
    float timeoutSeconds = 0;
    /// The most that the reply's body may hold; a longer one breaks the exchange off as a failure.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;

    static constexpr std::size_t kDefaultMaxBodyBytes = 32 * 1024 * 1024;

    static HttpRequest Get(std::string url, float timeoutSeconds = 0);
    static HttpRequest Head(std::string url, float timeoutSeconds = 0);
    static HttpRequest PostJson(std::string url, std::string json, float timeoutSeconds = 0);
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty on success; otherwise why the exchange broke, or the status that the server refused it with.
    std::string error;
    HttpHeaders headers;
    std::string body;
    /// Set when the reply ran past the request's `maxBodyBytes` and was cut off; what had come is dropped.
    bool wasTooLong = false;

    static HttpResponse Answer(int status, std::string body = {});
    static HttpResponse Failure(std::string error);

    bool Succeeded() const { return error.empty(); }
    /// The header of that name in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// One exchange under way. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    /// Does what can be done without waiting, and gives the response once it is complete.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// Something that carries requests to a server.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
    /// False when it is known beforehand that the address cannot answer, as on a device without a network.
    virtual bool CanReach(const std::string& url) const = 0;
};

/// An address without its query, where access keys travel, nor its fragment: the form that may be logged.
std::string_view WithoutQuery(std::string_view url);

/// The text as it may stand in any part of an address: letters, digits and "-._~" as they are, every other byte as
/// "%" and two hexadecimal digits.
std::string EscapeForUrl(std::string_view text);

/// The address with `path` added to the end of its path, before any query or fragment:
/// "https://host/base?key=K" and "/player" give "https://host/base/player?key=K". A slash that ends the path is not
/// doubled.
std::string AppendToPath(std::string_view url, std::string_view path);
