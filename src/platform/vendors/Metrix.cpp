/*
 * Journals the custom user id and named events, and hands out a user id through StandIn's queue.
 */
#include "platform/vendors/Metrix.hpp"

#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

namespace {

constexpr const char* kSource = "Metrix";

}  // namespace

void Metrix::SetCustomUserId(std::string_view userId) {
    Journal::Current().Record(kSource, "custom-user-id", {{"userId", userId}});
}

void Metrix::SetUserIdListener(std::function<void(const std::string&)> listener) {
    // The listener is called once for each registration and is not kept after that.
    StandIn::AnswerLater([listener = std::move(listener)] { listener(StandIn::IdentifierFor(kSource)); });
}

void Metrix::NewEvent(std::string_view identifier) {
    Journal::Current().Record(kSource, "event", {{"name", identifier}});
}
