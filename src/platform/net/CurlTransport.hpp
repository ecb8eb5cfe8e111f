#pragma once

#include "platform/net/HttpTransport.hpp"

/// The real network. Transfers advance only when they are polled and never block; certificates are verified, and no
/// protocol but HTTP and HTTPS is spoken, whatever address remote data names.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
    bool CanReach(const std::string& url) const override;

private:
    class Session;
    class Transfer;

    /// Shared with the transfers, which may outlive the transport while a run is torn down.
    std::shared_ptr<Session> session_;
};
