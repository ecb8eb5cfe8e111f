#pragma once

#include "platform/net/HttpTransport.hpp"

/// The real network. Transfers advance only when they are polled and never block; certificates are verified, and no
/// protocol but HTTP and HTTPS is spoken, whatever address remote data names.
///
/// Every exchange is bounded: in time by the request's time-out (the transport's own when the request names none),
/// however slowly the reply keeps coming, and in size by the request's `maxBodyBytes`. A redirect is followed only
/// where `MayRedirect` allows it, so what was meant for one server is never sent to another.
class CurlTransport final : public HttpTransport {
public:
    /// For a request whose own time-out is not above 0.
    static constexpr float kDefaultTimeoutSeconds = 30;

    explicit CurlTransport(float defaultTimeoutSeconds = kDefaultTimeoutSeconds);

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
    /// True for an address on this machine, which needs no network, and otherwise while some interface is connected.
    bool CanReach(const std::string& url) const override;

    /// Whether the address names this machine: `localhost`, an IPv4 address in 127.0.0.0/8 or `::1`. A name is never
    /// looked up, so `127.example.com` is not one.
    static bool IsLoopback(const std::string& url);

    /// Whether a redirect from the one address to the other is followed: to the same scheme, host and port, or from
    /// plain HTTP up to HTTPS on the same host, as servers commonly send their visitors. Never to another host, nor
    /// down from HTTPS to plain HTTP. The check is made before each request leaves, so nothing is sent elsewhere.
    static bool MayRedirect(const std::string& from, const std::string& to);

private:
    class Session;
    class Transfer;

    /// Shared with the transfers, which may outlive the transport while a run is torn down.
    std::shared_ptr<Session> session_;
    float defaultTimeoutSeconds_;
};
