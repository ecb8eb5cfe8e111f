/*
 * Picks the transport by the address, starts the request in the constructor and polls it each time
 * IsOver is asked, until a response is there.
 */
#include "platform/net/HttpCall.hpp"

#include "platform/core/Services.hpp"
#include "platform/net/BackendStandIn.hpp"

namespace {

HttpTransport* TransportFor(const std::string& url) {
    if (url.starts_with(BackendStandIn::kAddress)) {
        return &BackendStandIn::Current();
    }
    return url.empty() ? nullptr : Services::Find<HttpTransport>();
}

}  // namespace

HttpCall::HttpCall(const HttpRequest& request) {
    if (HttpTransport* transport = TransportFor(request.url)) {
        transfer_ = transport->Start(request);
    } else {
        response_ = HttpResponse::Failure("Couldn't resolve host name");
    }
}

bool HttpCall::CanReach(const std::string& url) {
    const HttpTransport* transport = TransportFor(url);
    return transport && transport->CanReach(url);
}

bool HttpCall::IsOver() {
    // Without a transport the constructor has already set the response, so a null transfer_ is
    // never polled. Once set, the response also ends the polling.
    if (!response_) {
        response_ = transfer_->Poll();
    }
    return response_.has_value();
}
