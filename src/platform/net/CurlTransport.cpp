#include "platform/net/CurlTransport.hpp"

#include <cmath>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <stdexcept>

namespace {

constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxBodyBytes = 32 * 1024 * 1024;
constexpr const char* kProtocols = "http,https";

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* hostText = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &hostText, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = hostText;
    curl_free(hostText);
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

bool HasConnectedInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true;
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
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

class CurlTransport::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Session> session, const HttpRequest& request)
        : session_(std::move(session)), easy_(curl_easy_init()) {
        SetPolicy();
        SetRequest(request);
        session_->Add(easy_);
        session_->Advance();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override {
        session_->Remove(easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headerList_);
    }

    std::optional<HttpResponse> Poll() override {
        session_->Advance();
        return std::exchange(response_, std::nullopt);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_ = HttpResponse::Answer(static_cast<int>(status), std::move(body_));
        if (result != CURLE_OK) {
            response_->error = curl_easy_strerror(result);
        }
        constexpr int kLastRequest = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header))) {
            response_->headers.emplace_back(header->name, header->value);
        }
    }

private:
    void SetPolicy() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling waits for a name lookup that is still running, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetRequest(const HttpRequest& request) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
        if (request.method == HttpMethod::Head) {
            curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpMethod::Post) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body_;
        if (body.size() + count > kMaxBodyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> session_;
    CURL* easy_;
    curl_slist* headerList_ = nullptr;
    std::string body_;
    std::optional<HttpResponse> response_;
};

void CurlTransport::Session::Advance() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->Finish(message->data.result);
        }
    }
}

CurlTransport::CurlTransport() : session_(std::make_shared<Session>()) {}

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
    return std::make_unique<Transfer>(session_, request);
}

bool CurlTransport::CanReach(const std::string& url) const {
    return IsLoopback(url) || HasConnectedInterface();
}
