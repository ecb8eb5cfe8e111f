/*
 * Answers requests inside the process from a map of handlers keyed by path. Start strips the
 * address down to its path, lets Respond find and run the handler, applies the size limit, adds
 * the date and notes the exchange in the journal. The finished response is wrapped in a transfer
 * that is complete from its first Poll.
 */
#include "platform/net/BackendStandIn.hpp"

#include "platform/core/DateTime.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// Poll gives a copy, so the response stays available however often it is asked for.
class FinishedTransfer final : public HttpTransfer {
public:
    explicit FinishedTransfer(HttpResponse response) : response_(std::move(response)) {}
    std::optional<HttpResponse> Poll() override { return response_; }

private:
    HttpResponse response_;
};

}  // namespace

BackendStandIn& BackendStandIn::Current() {
    return Services::Get<BackendStandIn>();
}

void BackendStandIn::AddRoute(std::string path, Handler handler) {
    routes_.insert_or_assign(std::move(path), std::move(handler));
}

std::unique_ptr<HttpTransfer> BackendStandIn::Start(const HttpRequest& request) {
    const std::string path(WithoutQuery(request.url).substr(kAddress.size()));
    HttpResponse response = Respond(path, request);
    if (response.body.size() > request.maxBodyBytes) {
        // As the real network breaks such an exchange off: the status came, the body is dropped.
        response.error = "Reply longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        response.body.clear();
        response.wasTooLong = true;
    }
    response.headers.emplace_back("Date", DateTime::UtcNow().ToHttpString());
    Journal::Current().Record("backend", path.empty() ? "/" : path,
                              {{"body", Json::TryParse(request.body).value_or(Json())}, {"status", response.status}});
    return std::make_unique<FinishedTransfer>(std::move(response));
}

HttpResponse BackendStandIn::Respond(const std::string& path, const HttpRequest& request) const {
    const auto route = routes_.find(path);
    if (route == routes_.end()) {
        // Without a route the root still answers 200, and any other path 404.
        return HttpResponse::Answer(path.empty() || path == "/" ? kOk : kNotFound);
    }
    // Only JsonError becomes an answer; any other exception from a handler leaves Start.
    try {
        return route->second(request);
    } catch (const JsonError& error) {
        return HttpResponse::Answer(kBadRequest, error.what());
    }
}
