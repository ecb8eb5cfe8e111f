/*
 * Runs HTTP exchanges on one curl multi handle without waiting for any of them. Start builds a
 * Transfer, which sets up an easy handle, adds it to the shared Session and advances that once.
 * From then on a Poll of one transfer advances them all: Session::Advance lets curl work, then
 * calls Finish on each transfer that is done, and the response is kept there for its own Poll.
 * Curl calls Receive and BeforeSending during that work; each can break the exchange off by its
 * return value and leaves a flag from which Finish picks the error.
 */
#include "platform/net/CurlTransport.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cmath>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <stdexcept>

namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";
constexpr int kFirstLoopbackOctet = 127;
// A day is 86,400,000 milliseconds, which fits even a 32-bit long.
constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;

/// The parts of an address that say which server answers it. Empty when it does not parse.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;

    /// As `CurlTransport::MayRedirect` says.
    bool MayLeadTo(const Origin& target) const {
        const bool isSecured = scheme == "http" && target.scheme == "https" && host == target.host;
        // Addresses that do not parse give equal, empty origins; the test of the host keeps those
        // from matching.
        return !host.empty() && (*this == target || isSecured);
    }
};

// Copies the text, because curl allocates it and it has to go back through curl_free. A part that
// cannot be read gives an empty string.
std::string UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) {
        return {};
    }
    std::string copy = text;
    curl_free(text);
    return copy;
}

Origin OriginOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Read as the transfer reads it, which takes an address without a scheme for plain HTTP.
    if (!url || curl_url_set(parsed.get(), CURLUPART_URL, url, CURLU_GUESS_SCHEME) != CURLUE_OK) {
        return {};
    }
    Origin origin{UrlPart(parsed.get(), CURLUPART_SCHEME), UrlPart(parsed.get(), CURLUPART_HOST),
                  UrlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    // Host names ignore letter case, while Origin compares the exact text.
    for (char& letter : origin.host) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return origin;
}

bool IsLoopbackHost(std::string host) {
    if (host == "localhost") {
        return true;
    }
    in_addr ipv4{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) {
        return (ntohl(ipv4.s_addr) >> 24) == kFirstLoopbackOctet;
    }
    // Curl keeps the brackets of an IPv6 host, as in [::1], and inet_pton takes the address only
    // without them.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    in6_addr ipv6{};
    return inet_pton(AF_INET6, host.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
}

bool HasConnectedInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // When the interfaces cannot be listed, the network counts as present, so that CanReach
        // does not rule out a request that might succeed.
        return true;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // The loopback interface runs without any network too, so it proves nothing.
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

/// The pool of connections that all transfers share.
class CurlTransport::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        if (!multi_) {
            throw std::runtime_error("cannot start the HTTP client");
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Each transfer shares ownership of the session and takes its handle out before letting go, so
    // the pool is empty by now.
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(CURL* easy) { curl_multi_add_handle(multi_, easy); }
    void Remove(CURL* easy) { curl_multi_remove_handle(multi_, easy); }
    void Advance();

private:
    CURLM* multi_ = nullptr;
};

// Curl holds this object's address, as private data and for both callbacks, so it is neither
// copied nor moved while its handle exists.
class CurlTransport::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request, float defaultTimeoutSeconds)
        : session_(std::move(session)),
          easy_(curl_easy_init()),
          origin_(OriginOf(request.url.c_str())),
          maxBodyBytes_(request.maxBodyBytes) {
        SetPolicy();
        SetRequest(request, defaultTimeoutSeconds);
        // The handle is fully set up before it joins the pool. Advancing right away starts the
        // exchange now and not at the first Poll.
        session_->Add(easy_);
        session_->Advance();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override {
        // The handle leaves the pool before it is cleaned up. The header list goes last, because
        // curl refers to it without copying it.
        session_->Remove(easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headerList_);
    }

    std::optional<HttpResponse> Poll() override {
        session_->Advance();
        // Hands the response over once; a later Poll gives nothing.
        return std::exchange(response_, std::nullopt);
    }

    // May run while another transfer is being polled. Answer first sets the error that fits the
    // status, and a broken exchange then replaces it with its own reason. The flags are looked at
    // before curl's result, whose text would only tell that a callback stopped the exchange.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            // Part of a reply is no reply.
            body_.clear();
        }
        response_ = HttpResponse::Answer(static_cast<int>(status), std::move(body_));
        if (isElsewhere_) {
            response_->error = "Redirect to another server refused";
        } else if (isTooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
            response_->error = "Reply longer than " + std::to_string(maxBodyBytes_) + " bytes";
            response_->wasTooLong = true;
        } else if (result != CURLE_OK) {
            response_->error = curl_easy_strerror(result);
        }
        constexpr int kLastRequest = -1;
        curl_header* header = nullptr;
        // Goes through the headers of the last request alone, so those of earlier redirects are
        // left out. Each call takes the previous header to find the next, and null ends the list.
        while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header))) {
            response_->headers.emplace_back(header->name, header->value);
        }
    }

private:
    void SetPolicy() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &Transfer::BeforeSending);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for its time-outs, since those would concern the whole
        // process.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling waits for a name lookup that is still running, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetRequest(const HttpRequest& request, float defaultTimeoutSeconds) {
        // Curl would read 0 as no limit at all.
        const bool isSet = std::isfinite(request.timeoutSeconds) && request.timeoutSeconds > 0;
        const float seconds = std::min(isSet ? request.timeoutSeconds : defaultTimeoutSeconds, kLongestTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        // A time-out of 0.0004 seconds would round to 0 milliseconds, so it is raised to 1.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(seconds * 1000)));
        // Stops a reply that announces too great a length; Receive counts the bytes of one that
        // announces none.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
        if (request.method == HttpMethod::Head) {
            curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpMethod::Post) {
            // The size has to be set before the body is copied, or curl would measure the text
            // only up to its first zero byte.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        // With a limit of 10 and 8 bytes held, 4 more are refused because only 2 still fit. The
        // subtraction cannot wrap around, since body_ is never let past the limit.
        if (count > transfer.maxBodyBytes_ - transfer.body_.size()) {
            transfer.isTooLong_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    /// Runs before every request goes out, the first and each one a redirect leads to.
    static int BeforeSending(void* data, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(data);
        char* url = nullptr;
        curl_easy_getinfo(transfer.easy_, CURLINFO_EFFECTIVE_URL, &url);
        // The first request is compared with its own address, so one that parses passes.
        transfer.isElsewhere_ = !transfer.origin_.MayLeadTo(OriginOf(url));
        return transfer.isElsewhere_ ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    std::shared_ptr<Session> session_;
    CURL* easy_;
    curl_slist* headerList_ = nullptr;
    Origin origin_;
    std::size_t maxBodyBytes_;
    bool isTooLong_ = false;
    bool isElsewhere_ = false;
    std::string body_;
    std::optional<HttpResponse> response_;
};

void CurlTransport::Session::Advance() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            // The private pointer set in SetPolicy leads from curl's handle back to its Transfer.
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->Finish(message->data.result);
        }
    }
}

CurlTransport::CurlTransport(float defaultTimeoutSeconds)
    : session_(std::make_shared<Session>()), defaultTimeoutSeconds_(defaultTimeoutSeconds) {}

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
    return std::make_unique<Transfer>(session_, request, defaultTimeoutSeconds_);
}

bool CurlTransport::CanReach(const std::string& url) const {
    // The interfaces are looked at only when the address is not this machine's.
    return IsLoopback(url) || HasConnectedInterface();
}

bool CurlTransport::MayRedirect(const std::string& from, const std::string& to) {
    return OriginOf(from.c_str()).MayLeadTo(OriginOf(to.c_str()));
}

bool CurlTransport::IsLoopback(const std::string& url) {
    const std::string host = OriginOf(url.c_str()).host;
    return !host.empty() && IsLoopbackHost(host);
}
