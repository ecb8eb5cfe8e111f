#pragma once

#include "platform/core/Routine.hpp"
#include "platform/net/HttpTransport.hpp"

/// A request that a routine waits for. It leaves at once, takes at least one frame, and is cancelled with its routine:
///
///     const HttpResponse response = co_await HttpCall(HttpRequest::Get(url, kTimeoutSeconds));
///
/// An address of the BackendStandIn is answered in the process, and any other by the run's HttpTransport. In a run that
/// has none, and for an empty address, the request fails as it does offline.
class HttpCall final : public Wait {
public:
    explicit HttpCall(const HttpRequest& request);

    /// False when a request to this address is sure to fail for want of a network.
    static bool CanReach(const std::string& url);

    bool IsOver() override;
    HttpResponse await_resume() { return std::move(*response_); }

private:
    std::unique_ptr<HttpTransfer> transfer_;
    std::optional<HttpResponse> response_;
};
