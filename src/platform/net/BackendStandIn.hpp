#pragma once

#include "platform/net/HttpTransport.hpp"

#include <functional>
#include <map>

/// A server inside the process, for installations that name no real one. It answers the routes that were added to it
/// and its root, dates every answer by the run's clock, and notes every request in the journal. An answer longer than
/// the request's `maxBodyBytes` is a failure, as on the real network; it answers at once, so no time-out applies.
class BackendStandIn final : public HttpTransport {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Addresses that begin like this never leave the process.
    static constexpr std::string_view kAddress = "stand-in://backend";

    static BackendStandIn& Current();

    /// A later handler for the same path replaces the earlier one. A handler that throws JsonError answers 400.
    void AddRoute(std::string path, Handler handler);

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
    bool CanReach(const std::string&) const override { return true; }

private:
    HttpResponse Respond(const std::string& path, const HttpRequest& request) const;

    std::map<std::string, Handler> routes_;
};
