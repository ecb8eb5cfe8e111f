/*
 * Journals connections and events for one shared client, whose settings show up in the connect
 * line.
 */
#include "platform/vendors/Tenjin.hpp"

#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

namespace {

constexpr const char* kSource = "Tenjin";

}  // namespace

Tenjin& Tenjin::GetInstance(std::string_view apiKey) {
    auto& client = Services::Get<Tenjin>();
    // Set anew by each call, so a later call with an empty key clears it for everyone who holds
    // the client.
    client.hasApiKey_ = !apiKey.empty();
    return client;
}

void Tenjin::Connect() const {
    Journal::Current().Record(kSource, "connect", {{"hasApiKey", hasApiKey_}, {"appStore", storeType_}});
}

std::string Tenjin::GetAnalyticsInstallationId() const {
    return StandIn::IdentifierFor(kSource);
}

void Tenjin::SendEvent(std::string_view name) const {
    Journal::Current().Record(kSource, "event", {{"name", name}});
}
